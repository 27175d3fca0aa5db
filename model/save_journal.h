#pragma once

#include <cstdint>
#include <string>

#include "model/byte_file.h"
#include "model/change_list.h"

// The journal of one save in progress. Begin() puts the new bytes of every pending run, the
// file's identity and its canonical path on disk before anything is written in place; Finish()
// marks the journal done and removes it once the save itself is on disk. If the program dies in
// between, the next opening of the file finds the journal and finishes the save (see
// journal_recovery.h), so a file is never left holding part of a save.
//
// Each journal is a new file with a unique name in the folder, starting with a prefix made from
// the file's canonical path, and it stays locked while its save runs, so another process opening
// the same file meanwhile leaves it alone.
class SaveJournal {
  public:
    // A journal to be kept in folder, which is created (with its parents) when needed.
    explicit SaveJournal(std::string folder);

    // Removes a journal begun but never finished.
    ~SaveJournal();
    SaveJournal(const SaveJournal&) = delete;
    SaveJournal& operator=(const SaveJournal&) = delete;

    // Writes and syncs a journal of every pending run of changes, which must be bound to the open
    // file; true once it is safe to write in place. On failure nothing is left behind and
    // LastError() holds the reason.
    bool Begin(const ChangeList& changes);

    // Marks the journal done and removes it; called once the save is synced. A journal that
    // cannot be removed is left marked done, and the next opening of the file removes it.
    void Finish();

    // Removes the journal without marking it; called when the save did not complete.
    void Discard();

    // The errno of the failure of Begin(), 0 before any.
    int LastError() const { return m_lastError; }

  private:
    bool Fail(int error);
    void Close();

    std::string m_folder;
    std::string m_path;
    int m_fd = -1;
    std::uint64_t m_end = 0;
    int m_lastError = 0;
};

// The folder save journals live in: $XDG_STATE_HOME/octopad when that is set to an absolute
// path, else .local/state/octopad in $HOME or, without one, in the user's home folder.
std::string DefaultJournalFolder();

struct JournaledSaveResult {
    // Every pending run was written and synced.
    bool ok;
    // The errno of the failure, 0 on success.
    int error;
    // The journal could not be written, so nothing was written in place.
    bool journalFailed;
};

// Saves the pending changes behind a journal kept in folder: the journal is written and synced
// first, then the runs are committed as ChangeList::Commit() does (what could not be written
// stays pending), then the journal is marked done and removed. When the journal cannot be
// written, nothing is written in place and every change stays pending. A read-only or closed
// file fails with EBADF before anything is written; nothing pending succeeds at once.
JournaledSaveResult SaveWithJournal(ChangeList& changes, const std::string& folder);
