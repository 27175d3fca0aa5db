#include <algorithm>
#include <cstring>

#include "model/save_journal.h"
#include "platform/afx_ids.h"
#include "platform/app.h"
#include "view/byte_view.h"

namespace {

std::string SystemError(int nError) {
    return std::strerror(nError);
}

}  // namespace

bool CByteView::HasPendingChanges() const {
    return m_pChanges && m_pChanges->HasChanges();
}

bool CByteView::SaveChanges() {
    if (!m_disk.MaySave())
        return false;
    const std::string strJournalFolder = DefaultJournalFolder();
    const JournaledSaveResult result = SaveWithJournal(*m_pChanges, strJournalFolder);
    AfterOwnWrite();
    if (result.ok)
        return true;
    // What could not be written stays pending, and Save stays available to try again.
    if (result.journalFailed) {
        AfxMessageBox("Cannot save changes: the save journal cannot be written in " +
                          strJournalFolder + ": " + SystemError(result.error) +
                          ". Nothing was written.",
                      MB_OK | MB_ICONWARNING);
    } else {
        AfxMessageBox("Cannot save changes: " + SystemError(result.error), MB_OK | MB_ICONWARNING);
    }
    return false;
}

void CByteView::OnFileSave() {
    SaveChanges();
}

void CByteView::OnUpdateFileSave(CCmdUI* pCmdUI) {
    pCmdUI->Enable(HasPendingChanges());
}

bool CByteView::QuerySaveChanges() {
    if (!HasPendingChanges())
        return true;
    switch (AfxMessageBox("Save changes?", MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case IDYES:
            return SaveChanges();
        case IDNO:
            return true;
        default:
            return false;
    }
}

void CByteView::OnUpdateEditTruncate(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!m_bReadOnly);
}

void CByteView::OnEditTruncate() {
    // The person is asked about the file as it is, so a change made elsewhere is told first.
    if (!m_disk.MayWrite("truncate the file"))
        return;
    // Truncate only ever shortens: an empty file has nothing after its caret.
    if (m_nFileSize == 0)
        return;
    if (AfxMessageBox("Would you like to truncate file?", MB_YESNOCANCEL | MB_ICONQUESTION) !=
        IDYES) {
        return;
    }
    const FileOffset nNewSize = m_nCaret + 1;
    // Measured against the length on disk at this moment, never the one shown.
    const FileOffset nOnDisk = m_file.Size();
    if (nNewSize >= nOnDisk) {
        if (nNewSize < m_nFileSize) {
            AfxMessageBox("Nothing to cut: " + m_strPath + " is only " + std::to_string(nOnDisk) +
                              " bytes long on disk.",
                          MB_OK | MB_ICONWARNING);
        }
        return;
    }
    const bool bCut = m_file.Truncate(nNewSize);
    AfterOwnWrite();
    if (!bCut) {
        AfxMessageBox("Cannot truncate the file: " + SystemError(m_file.LastError()),
                      MB_OK | MB_ICONWARNING);
    }
}

void CByteView::CheckFileOnDisk() {
    m_disk.Check();
}

void CByteView::ReloadFromDisk() {
    m_file.RememberOnDisk();
    m_disk.Forget();
    m_nFileSize = m_file.KnownOnDisk().size;
    FollowFileSize();
}

void CByteView::AfterOwnWrite() {
    m_file.RememberOnDisk();
    m_disk.Forget();
    if (m_file.KnownOnDisk().size == m_nFileSize)
        return;
    m_nFileSize = m_file.KnownOnDisk().size;
    FollowFileSize();
}

// Brings the view in step with a new length of the file: nothing pending or undoable lies past
// the end, the top row, caret and selection are inside the file, and the bytes are read anew.
void CByteView::FollowFileSize() {
    m_pChanges->DropFrom(m_nFileSize);
    m_undo.DropRecordsReachingPast(m_nFileSize);
    m_redo.DropRecordsReachingPast(m_nFileSize);
    const FileOffset nLast = m_nFileSize > 0 ? m_nFileSize - 1 : 0;
    m_nCaret = std::min(m_nCaret, nLast);
    m_sel.ClampTo(m_nFileSize);
    const FileOffset nTop = std::min(m_nTop, nLast);
    m_nTop = nTop - nTop % static_cast<FileOffset>(GetBytesPerRow());
    LoadWindow();
    SetScrollPos(SB_VERT, ThumbPosition(), true);
    Invalidate(true);  // the offset column may have become narrower
    UpdateCaret();
    if (m_onFileSizeChanged)
        m_onFileSizeChanged();
}
