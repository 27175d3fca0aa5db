/*
 * Watches the view's file for changes made by other programs and decides, per change, what to tell
 * the person and whether to reload. A watch report calls Check, whose flag blocks a nested call,
 * and Check calls TellOnce. TellOnce compares the disk with the view's ByteFile, tells a new
 * change through Tell or one of its helpers, then checks the disk again. MayWrite and MaySave run
 * the same TellOnce before a write and refuse it for a deleted or replaced file, or for a
 * lengthening the person turned down. Reloads go through the view's ReloadFromDisk, which reads
 * and changes the view's own members.
 */
#include "view/disk_watch.h"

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

// The callback captures this, so m_pWatch must be reset, as Stop does, before this object goes
// away.
void CDiskWatch::Start() {
    m_told.reset();
    m_pWatch = AfxGetBackend().GetFileWatchService().Watch(m_view.m_strPath, [this] {
        // A report can come while a box or an indication is up; the next activation, Save or
        // Truncate looks again.
        if (!AfxGetBackend().IsModalActive())
            Check();
    });
}

// The flag keeps a nested call, made while TellOnce is still running, from starting a second
// check.
void CDiskWatch::Check() {
    if (!m_view.m_file.IsOpen() || m_bChecking)
        return;
    m_bChecking = true;
    TellOnce();
    m_bChecking = false;
}

DiskCheck CDiskWatch::TellOnce() {
    DiskCheck check = m_view.m_file.CheckOnDisk();
    // No change clears m_told, so a later change equal to an earlier one is told again.
    if (check.change == DiskChange::None) {
        m_told.reset();
        return check;
    }
    // A change equal to the one already told stays silent, as after a No answer or a deletion.
    if (m_told && *m_told == check)
        return check;
    m_told = check;
    Tell(check);
    // The second check reflects the person's answer: after a reload it no longer reports the
    // change, and after a No it reports the same change, which m_told then keeps quiet.
    return m_view.m_file.CheckOnDisk();
}

void CDiskWatch::Tell(const DiskCheck& check) {
    const std::string& strPath = m_view.m_strPath;
    const FileOffset nNow = SizeNow(check);
    // The size the view last knew on disk, not its shown length.
    const FileOffset nWas = m_view.m_file.KnownOnDisk().size;
    switch (check.change) {
        case DiskChange::Shorter:
            TellShorter(nWas, nNow);
            return;
        case DiskChange::Longer:
            AfxMessageBox(strPath + " was lengthened by another program, from " + Bytes(nWas) +
                              " to " + Bytes(nNow) + ". It is shown as it is now.",
                          MB_OK | MB_ICONWARNING);
            m_view.ReloadFromDisk();
            return;
        case DiskChange::Modified:
            AfxMessageBox(
                strPath + " was changed by another program. It is shown as it is now" +
                    (m_view.HasPendingChanges() ? ", with your changes still pending." : "."),
                MB_OK | MB_ICONWARNING);
            m_view.ReloadFromDisk();
            return;
        // No reload, and m_told keeps this change, so later checks stay silent while MayWrite
        // refuses every write.
        case DiskChange::Deleted:
            AfxMessageBox(strPath +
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

void CDiskWatch::TellShorter(FileOffset nWas, FileOffset nNow) {
    const std::string strWhat = m_view.m_strPath + " was shortened by another program, from " +
                                Bytes(nWas) + " to " + Bytes(nNow) + ".";
    // Example: shortened from 100 to 60 with changes at 70 to 79 gives nPast 10, so the person is
    // asked instead of losing them silently.
    const FileOffset nPast = m_view.m_pChanges->PendingBytesFrom(nNow);
    if (nPast == 0) {
        AfxMessageBox(strWhat + " It is shown as it is now.", MB_OK | MB_ICONWARNING);
        m_view.ReloadFromDisk();
        return;
    }
    const std::string strAsk =
        strWhat + "\n\nReload it from disk? " + Bytes(nPast) +
        " you changed lie past its new end and will be dropped.\n\nNo keeps it shown as it was; "
        "Save will then ask before it lengthens the file again.";
    // On No the view keeps its old length, and MaySave later asks before lengthening.
    if (AfxMessageBox(strAsk, MB_YESNO | MB_ICONQUESTION) == IDYES)
        m_view.ReloadFromDisk();
}

void CDiskWatch::TellReplaced(FileOffset nNewSize) {
    const std::string& strPath = m_view.m_strPath;
    std::string strAsk = strPath + " was replaced by another file.\n\nShow the new file here?";
    if (m_view.HasPendingChanges()) {
        strAsk += " Your changes inside its " + Bytes(nNewSize) + " are laid over it";
        const FileOffset nPast = m_view.m_pChanges->PendingBytesFrom(nNewSize);
        if (nPast > 0)
            strAsk += "; " + Bytes(nPast) + " past its end are dropped";
        strAsk += ".";
    }
    strAsk += "\n\nNo keeps the old file shown; nothing can be saved into it.";
    if (AfxMessageBox(strAsk, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Opening into a separate object leaves the view's file and old descriptor untouched when the
    // open fails.
    ByteFile fresh;
    const ByteFile::OpenResult result = fresh.Open(strPath);
    if (result == ByteFile::OpenResult::Failed) {
        AfxMessageBox("Cannot open the new " + strPath + ": " + std::strerror(fresh.LastError()) +
                          ". The old file stays shown.",
                      MB_OK | MB_ICONWARNING);
        return;
    }
    // The pending changes are bound to the view's file, which takes the new descriptor in place.
    m_view.m_file = std::move(fresh);
    m_view.m_bReadOnly = result == ByteFile::OpenResult::ReadOnly;
    m_view.ReloadFromDisk();
}

// Only a deleted or replaced file blocks the write; shorter, longer or modified files let it
// through, after the person was told.
bool CDiskWatch::MayWrite(const char* szAction) {
    const DiskCheck check = TellOnce();
    const std::string strCannot = std::string("Cannot ") + szAction + ": " + m_view.m_strPath;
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
bool CDiskWatch::MaySave() {
    if (!MayWrite("save changes"))
        return false;
    // Edits never change the length, so changes past the end mean someone else cut the file.
    const FileOffset nOnDisk = m_view.m_file.Size();
    const FileOffset nEnd = m_view.m_pChanges->PendingEnd();
    if (nEnd <= nOnDisk)
        return true;
    const std::string strAsk =
        m_view.m_strPath + " is " + Bytes(nOnDisk) +
        " long on disk now; another program shortened it. Saving your changes would lengthen it "
        "to " +
        Bytes(nEnd) + ", with zeros where nothing of yours lies.\n\nLengthen it?";
    return AfxMessageBox(strAsk, MB_YESNO | MB_ICONQUESTION) == IDYES;
}
