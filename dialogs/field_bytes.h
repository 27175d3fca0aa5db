#pragma once
// Reading a text field as bytes of the program's character set.

#include <string>

#include "platform/dialog.h"

/// Sets bytes to the bytes of text, one per character; when a character has none, tells the
/// user which, puts the focus on the field and returns false.
bool ReadFieldBytes(CDlgItem& field, const std::string& strText, std::string& bytes);
