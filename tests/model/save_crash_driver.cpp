// Saves the crash test's edits into a file, or recovers the file, as the program does; the test
// runs it under a tracer that kills it at one chosen system call.
//
//   save_crash_driver save SET FILE JOURNAL_FOLDER  saves edit set SET; exit 0 when it succeeded
//   save_crash_driver recover FILE JOURNAL_FOLDER   prints one line per journal found

#include <cstdio>
#include <cstring>
#include <string>

#include "model/byte_file.h"
#include "model/change_list.h"
#include "model/journal_recovery.h"
#include "model/save_journal.h"
#include "save_crash_edits.h"

namespace {

int Save(const std::string& set, const std::string& path, const std::string& folder) {
    ByteFile file;
    if (file.Open(path) != ByteFile::OpenResult::ReadWrite) {
        return 2;
    }
    ChangeList changes(file);
    save_crash::Record(changes, save_crash::Edits(set).edits);
    return SaveWithJournal(changes, folder).ok ? 0 : 3;
}

int Recover(const std::string& path, const std::string& folder) {
    static const char* const kNames[] = {"completed", "never-started", "mismatch", "failed"};
    for (const JournalFinding& finding : RecoverInterruptedSaves(folder, path)) {
        std::printf("%s %d\n", kNames[static_cast<int>(finding.outcome)], finding.error);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "save" && argc == 5) {
        return Save(argv[2], argv[3], argv[4]);
    }
    if (mode == "recover" && argc == 4) {
        return Recover(argv[2], argv[3]);
    }
    return 1;
}
