#pragma once

#include <string>
#include <vector>

// What opening a file found among the save journals, and what became of each.
struct JournalFinding {
    enum class Outcome {
        // A save was interrupted after its journal was complete; it has now been finished, so
        // the file holds every byte of that save. The journal is gone.
        Completed,
        // A save was interrupted while its journal was still being written, so it never wrote
        // into the file, which is as it was before that save. The journal is gone.
        NeverStarted,
        // The journal names this file's path but the file is not the one it was written for
        // (another device or inode, or a length the save cannot explain); it was not applied and
        // is left where it is.
        Mismatch,
        // The journal matches but could not be applied (the file cannot be written, or a write
        // failed); it is left where it is, so the next opening tries again.
        Failed,
    };
    Outcome outcome;
    std::string journalPath;
    int error;
};

// Brings the file at path to one whole state before it is opened: every journal in folder of an
// interrupted save of this same file is either finished or, when its save never wrote in place,
// removed. A journal that another process holds (its save is still running) is skipped, one left
// marked done is removed quietly, and a folder or file that cannot be looked at gives no
// findings. The findings are in the order of the journals' names.
std::vector<JournalFinding> RecoverInterruptedSaves(const std::string& folder,
                                                    const std::string& path);
