#pragma once
// The entries of the open child frames in the Window menu.

#include <string>

/// The menu caption of the nNumber-th open child frame (from 1): "&1 title" up to "&9 title",
/// then "10 title" without a mnemonic, since one digit cannot name two windows; ampersands in
/// the title are doubled so they show as themselves.
std::string WindowListCaption(int nNumber, const std::string& strTitle);
