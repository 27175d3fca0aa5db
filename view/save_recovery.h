#pragma once
// Finishing or clearing away an interrupted save before a file is opened, and telling the person
// what was done.

#include <string>
#include <vector>

#include "model/journal_recovery.h"

/// Brings the file at strPath to one whole state from the save journals left by an interrupted
/// save; what was found, for TellRecovery(). Finds nothing when no save was interrupted.
std::vector<JournalFinding> RecoverBeforeOpening(const std::string& strPath);

/// Shows one box for each finding, naming the file and what became of its interrupted save.
void TellRecovery(const std::string& strPath, const std::vector<JournalFinding>& findings);
