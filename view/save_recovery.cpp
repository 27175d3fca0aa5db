/*
 * Turns what journal recovery found into messages. RecoverBeforeOpening runs recovery for one path
 * against the default journal folder. TellRecovery then shows one warning box per finding, worded
 * by RecoveryText from the finding's outcome.
 */
#include "view/save_recovery.h"

#include <cstring>

#include "model/save_journal.h"
#include "platform/afx_ids.h"
#include "platform/app.h"

namespace {

std::string RecoveryText(const std::string& strPath, const JournalFinding& finding) {
    switch (finding.outcome) {
        case JournalFinding::Outcome::Completed:
            return "The last save of " + strPath +
                   " was interrupted. It has now been finished: the file holds every change of "
                   "that save.";
        case JournalFinding::Outcome::NeverStarted:
            return "The last save of " + strPath +
                   " was interrupted before it wrote anything. The file is as it was before that "
                   "save.";
        case JournalFinding::Outcome::Mismatch:
            return "A journal of an interrupted save of " + strPath +
                   " was found, but the file is no longer the one it was written for, so it was "
                   "not applied. It is kept as " +
                   finding.journalPath + ".";
        case JournalFinding::Outcome::Failed:
            // Failed leaves the switch for the text after it, which adds the system error text for
            // finding.error.
            break;
    }
    return "The interrupted last save of " + strPath +
           " could not be finished: " + std::strerror(finding.error) +
           ". The file may hold only part of that save. The journal is kept as " +
           finding.journalPath + " and is tried again when the file is next opened.";
}

}  // namespace

std::vector<JournalFinding> RecoverBeforeOpening(const std::string& strPath) {
    return RecoverInterruptedSaves(DefaultJournalFolder(), strPath);
}

void TellRecovery(const std::string& strPath, const std::vector<JournalFinding>& findings) {
    // An empty list of findings shows no box at all.
    for (const JournalFinding& finding : findings)
        AfxMessageBox(RecoveryText(strPath, finding), MB_OK | MB_ICONWARNING);
}
