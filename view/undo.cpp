#include <algorithm>

#include "view/byte_view.h"

void CByteView::PushUndo(FileOffset nOffset, std::uint16_t nKind, std::vector<std::uint8_t> newData,
                         std::vector<std::uint8_t> oldData) {
    UndoRecord record;
    record.m_nOffset = nOffset;
    record.m_nKind = nKind;
    record.m_nLength = nKind == UNDO_BYTE ? 0 : oldData.size();
    record.m_newData = std::move(newData);
    record.m_oldData = std::move(oldData);
    m_undo.Push(std::move(record));
}

// Writes bytes into the view: the part inside the window buffer there, all of them as pending
// changes.
void CByteView::WriteBytes(FileOffset nOffset, const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty())
        return;
    const FileOffset nWindowEnd = m_nTop + m_pWindow.size();
    const FileOffset nFrom = std::max(nOffset, m_nTop);
    const FileOffset nTo = std::min<FileOffset>(nOffset + bytes.size(), nWindowEnd);
    if (nFrom < nTo) {
        std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(nFrom - nOffset),
                  bytes.begin() + static_cast<std::ptrdiff_t>(nTo - nOffset),
                  m_pWindow.begin() + static_cast<std::ptrdiff_t>(nFrom - m_nTop));
    }
    m_pChanges->SetBytes(nOffset, bytes.data(), bytes.size());
}

void CByteView::ApplyUndoRecord(UndoStack& source, UndoStack& target, bool bAdvance) {
    // Records are undone newest first, so a record that left its new bytes on screen finds them
    // there unchanged; they are read before being overwritten, for the redo.
    std::vector<std::uint8_t> shown;
    const UndoRecord& top = source.Top();
    if (!top.HoldsNewData() && !ReadShownBytes(top.m_nOffset, top.m_nLength, "Undoing...", shown))
        return;
    UndoRecord record = source.Pop();
    if (!record.HoldsNewData())
        record.m_newData = std::move(shown);
    record.SwapData();  // on the other stack it holds the edit the other way round
    target.Push(std::move(record));
    const UndoRecord& moved = target.Top();
    const FileOffset nOffset = moved.m_nOffset;
    const std::vector<std::uint8_t>& bytes = moved.m_newData;  // the data to write back

    m_nCaret = nOffset;
    if (!EnsureVisible(m_nCaret))
        UpdateCaret();
    WriteBytes(nOffset, bytes);
    if (bAdvance && m_nFileSize > 0) {
        m_nCaret = std::min<FileOffset>(nOffset + bytes.size(), m_nFileSize - 1);
    }
    if (EnsureVisible(m_nCaret))
        return;
    if (moved.m_nKind == UNDO_BYTE) {
        InvalidateRow(nOffset);
    } else {
        Invalidate(false);
    }
    UpdateCaret();
}

void CByteView::OnEditUndo() {
    ApplyUndoRecord(m_undo, m_redo, false);
}

void CByteView::OnEditRedo() {
    ApplyUndoRecord(m_redo, m_undo, true);
}

void CByteView::OnUpdateEditUndo(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_undo.Count() > 0);
}

void CByteView::OnUpdateEditRedo(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_redo.Count() > 0);
}
