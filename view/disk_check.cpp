// The view and the file as it is on disk: noticing what another program did to it, telling the
// person once, and never writing where they did not choose to.

#include <cstring>
#include <string>

#include "platform/afx_ids.h"
#include "platform/app.h"
#include "view/byte_view.h"

namespace {

// Singular only for exactly one: 1 gives "1 byte", while 0 and 2 give "0 bytes" and "2 bytes".
std::string Bytes(FileOffset n) {
    return std::to_string(n) + (n == 1 ? " byte" : " bytes");
}

// Zero when the check carries no open-file state, so a message then reads "0 bytes".
FileOffset SizeNow(const DiskCheck& check) {
    return check.open ? check.open->size : 0;
}

}  // namespace

// The callback captures this, so it relies on m_pFileWatch being released before the view is.
void CByteView::WatchFile() {
    m_pFileWatch = AfxGetBackend().GetFileWatchService().Watch(m_strPath, [this] {
        // A report can come while a box or an indication is up; the next activation, Save or
        // Truncate looks again.
        if (!AfxGetBackend().IsModalActive())
            CheckFileOnDisk();
    });
}

// A closed file is never checked, and the flag keeps a nested call, made while TellDiskChangeOnce
// runs, from starting a second check.
void CByteView::CheckFileOnDisk() {
    if (!m_file.IsOpen() || m_bCheckingDisk)
        return;
    m_bCheckingDisk = true;
    TellDiskChangeOnce();
    m_bCheckingDisk = false;
}

// No change clears m_toldDisk, so a later change equal to an earlier one is told again; a change
// equal to the one already told stays silent; a new one is stored before telling, because telling
// can reload or swap the file.
DiskCheck CByteView::TellDiskChangeOnce() {
    DiskCheck check = m_file.CheckOnDisk();
    if (check.change == DiskChange::None) {
        m_toldDisk.reset();
        return check;
    }
    if (m_toldDisk && *m_toldDisk == check)
        return check;
    m_toldDisk = check;
    TellDiskChange(check);
    // Checked again so callers judge the state after the person's answer: after a reload the
    // change is gone, and after a No the same change comes back and m_toldDisk keeps it quiet.
    return m_file.CheckOnDisk();
}

void CByteView::TellDiskChange(const DiskCheck& check) {
    // nWas is the size remembered at the last load or own write, not m_nFileSize.
    const FileOffset nNow = SizeNow(check);
    const FileOffset nWas = m_file.KnownOnDisk().size;
    switch (check.change) {
        case DiskChange::Shorter:
            TellShorter(nWas, nNow);
            return;
        // Longer and modified files reload without asking; the reload only resets the known state
        // and size, so pending changes stay.
        case DiskChange::Longer:
            AfxMessageBox(m_strPath + " was lengthened by another program, from " + Bytes(nWas) +
                              " to " + Bytes(nNow) + ". It is shown as it is now.",
                          MB_OK | MB_ICONWARNING);
            ReloadFromDisk();
            return;
        case DiskChange::Modified:
            AfxMessageBox(m_strPath + " was changed by another program. It is shown as it is now" +
                              (HasPendingChanges() ? ", with your changes still pending." : "."),
                          MB_OK | MB_ICONWARNING);
            ReloadFromDisk();
            return;
        // Nothing is reloaded and m_toldDisk keeps this change, so later checks stay silent while
        // MayWriteToDisk refuses writes.
        case DiskChange::Deleted:
            AfxMessageBox(m_strPath +
                              " was deleted by another program. Its bytes stay shown here, but "
                              "nothing can be saved into it.",
                          MB_OK | MB_ICONWARNING);
            return;
        case DiskChange::Replaced:
            // The size of what now lies at the path; the open descriptor still refers to the old
            // file.
            TellReplaced(check.atPath ? check.atPath->size : 0);
            return;
        case DiskChange::None:
            return;
    }
}

void CByteView::TellShorter(FileOffset nWas, FileOffset nNow) {
    const std::string strWhat = m_strPath + " was shortened by another program, from " +
                                Bytes(nWas) + " to " + Bytes(nNow) + ".";
    // Pending bytes at nNow and beyond, the ones a reload drops. Example: cut from 100 to 60 with
    // changes at 70 to 79 gives 10, so the person is asked.
    const FileOffset nPast = m_pChanges->PendingBytesFrom(nNow);
    if (nPast == 0) {
        AfxMessageBox(strWhat + " It is shown as it is now.", MB_OK | MB_ICONWARNING);
        ReloadFromDisk();
        return;
    }
    const std::string strAsk =
        strWhat + "\n\nReload it from disk? " + Bytes(nPast) +
        " you changed lie past its new end and will be dropped.\n\nNo keeps it shown as it was; "
        "Save will then ask before it lengthens the file again.";
    // On No the view keeps its old length and m_toldDisk keeps the change, so it is not asked
    // again.
    if (AfxMessageBox(strAsk, MB_YESNO | MB_ICONQUESTION) == IDYES)
        ReloadFromDisk();
}

void CByteView::TellReplaced(FileOffset nNewSize) {
    std::string strAsk = m_strPath + " was replaced by another file.\n\nShow the new file here?";
    if (HasPendingChanges()) {
        strAsk += " Your changes inside its " + Bytes(nNewSize) + " are laid over it";
        const FileOffset nPast = m_pChanges->PendingBytesFrom(nNewSize);
        if (nPast > 0)
            strAsk += "; " + Bytes(nPast) + " past its end are dropped";
        strAsk += ".";
    }
    strAsk += "\n\nNo keeps the old file shown; nothing can be saved into it.";
    if (AfxMessageBox(strAsk, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Opening into a separate object leaves m_file and its old descriptor untouched when the open
    // fails.
    ByteFile fresh;
    const ByteFile::OpenResult result = fresh.Open(m_strPath);
    if (result == ByteFile::OpenResult::Failed) {
        AfxMessageBox("Cannot open the new " + m_strPath + ": " + std::strerror(fresh.LastError()) +
                          ". The old file stays shown.",
                      MB_OK | MB_ICONWARNING);
        return;
    }
    // The pending changes are bound to m_file, which takes the new descriptor in place.
    m_file = std::move(fresh);
    m_bReadOnly = result == ByteFile::OpenResult::ReadOnly;
    ReloadFromDisk();
}

// Takes the disk's current state as known and forgets the told change, so any later change is told
// afresh.
void CByteView::ReloadFromDisk() {
    m_file.RememberOnDisk();
    m_toldDisk.reset();
    m_nFileSize = m_file.KnownOnDisk().size;
    FollowFileSize();
}

// Only a deleted or replaced file blocks the write; shorter, longer or modified files let it
// through, after the person was told.
bool CByteView::MayWriteToDisk(const char* szAction) {
    const DiskCheck check = TellDiskChangeOnce();
    const std::string strCannot = std::string("Cannot ") + szAction + ": " + m_strPath;
    switch (check.change) {
        case DiskChange::Deleted:
            AfxMessageBox(strCannot +
                              " was deleted since it was opened. Nothing was written; your "
                              "changes are still pending.",
                          MB_OK | MB_ICONWARNING);
            return false;
        case DiskChange::Replaced:
            AfxMessageBox(strCannot +
                              " was replaced by another file since it was opened. Nothing was "
                              "written; your changes are still pending.",
                          MB_OK | MB_ICONWARNING);
            return false;
        default:
            return true;
    }
}

// Example: 60 bytes on disk and PendingEnd 80 asks the person; PendingEnd 60 saves without asking.
bool CByteView::MaySaveToDisk() {
    if (!MayWriteToDisk("save changes"))
        return false;
    // Edits never change the length, so changes past the end mean someone else cut the file.
    const FileOffset nOnDisk = m_file.Size();
    const FileOffset nEnd = m_pChanges->PendingEnd();
    if (nEnd <= nOnDisk)
        return true;
    const std::string strAsk =
        m_strPath + " is " + Bytes(nOnDisk) +
        " long on disk now; another program shortened it. Saving your changes would lengthen it "
        "to " +
        Bytes(nEnd) + ", with zeros where nothing of yours lies.\n\nLengthen it?";
    return AfxMessageBox(strAsk, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Remembering the disk after this view's own write keeps the next check from reporting it as
// another program's change; the view resizes only when the write changed the length.
void CByteView::AfterOwnWrite() {
    m_file.RememberOnDisk();
    m_toldDisk.reset();
    if (m_file.KnownOnDisk().size == m_nFileSize)
        return;
    m_nFileSize = m_file.KnownOnDisk().size;
    FollowFileSize();
}
