/*
 * Handles the keyboard in the byte view: OnKeyDown moves the caret, OnChar overwrites the byte at
 * the caret, and StepOn moves the typing position on afterwards. CaretAfterKey only computes the
 * offset a paging or arrow key leads to, and OnKeyDown alone commits it, putting m_nDigit back on
 * a cell's first character. OnChar records each changed byte in three places: the undo stack, the
 * pending changes, and the window buffer m_pWindow. That buffer is indexed from m_nTop, so the
 * caret must lie inside it first.
 */
#include <optional>

#include "platform/app.h"
#include "platform/keys.h"
#include "view/byte_entry.h"
#include "view/byte_view.h"
#include "view/view_font.h"

std::optional<FileOffset> CByteView::CaretAfterKey(UINT nChar) const {
    const auto B = static_cast<FileOffset>(GetBytesPerRow());
    // One page is bytes per row times visible rows: with 16 bytes a row and 20 rows P is 320, so
    // Page Up from caret 500 goes to 180 and from caret 100 stops at 0.
    const FileOffset P = B * static_cast<FileOffset>(VisibleRows());
    switch (nChar) {
        case VK_PRIOR:
            return m_nCaret < P ? 0 : m_nCaret - P;
        case VK_NEXT:
            // Page Down stops on the last byte; this needs m_nFileSize above 0, which OnKeyDown
            // checks before calling.
            return m_nCaret + P >= m_nFileSize ? m_nFileSize - 1 : m_nCaret + P;
        case VK_LEFT:
            if (m_nCaret > 0)
                return m_nCaret - 1;
            break;
        case VK_UP:
            if (m_nCaret >= B)
                return m_nCaret - B;
            break;
        case VK_RIGHT:
            if (m_nCaret + 1 < m_nFileSize)
                return m_nCaret + 1;
            break;
        case VK_DOWN:
            if (m_nCaret + B < m_nFileSize)
                return m_nCaret + B;
            break;
        default:
            break;
    }
    // A key that would leave the file, or any other key, gives no offset, and the caret stays
    // where it is.
    return std::nullopt;
}

void CByteView::JumpCaret(FileOffset nCaret) {
    m_nCaret = nCaret;
    ShowFrom(nCaret);
}

void CByteView::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
    // An empty file has no caret byte to move to.
    if (m_nFileSize == 0)
        return;
    if (AfxGetBackend().IsControlDown()) {
        if (nChar == VK_HOME)
            return JumpCaret(0);
        if (nChar == VK_END)
            return JumpCaret(m_nFileSize - 1);
    }
    if (nChar == VK_TAB) {
        if (m_nMode == MODE_TEXT)
            return;
        // In MODE_TEXT there is only the character column, so Tab does nothing there.
        m_bInTextColumn = !m_bInTextColumn;
        UpdateCaret();
        return;
    }
    const std::optional<FileOffset> nNew = CaretAfterKey(nChar);
    if (!nNew)
        return;
    m_nCaret = *nNew;
    m_nDigit = 1;
    if (!EnsureVisible(m_nCaret))
        UpdateCaret();
}

void CByteView::OnChar(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
    if (m_bReadOnly || m_nFileSize == 0 || nChar < 32)
        return;
    // The scroll bar may have taken the view away from the caret: bring it back before typing.
    if (m_nCaret < m_nTop || m_nCaret - m_nTop >= m_pWindow.size())
        EnsureVisible(m_nCaret);
    // The buffer holds bytes from m_nTop on, so the caret must be inside it before it is used as
    // an index here.
    const std::uint8_t old = m_pWindow[m_nCaret - m_nTop];
    // TypedByte combines the typed character with the old byte for this mode, column and digit; a
    // character it cannot use gives nothing, and the caret stays put.
    const std::optional<std::uint8_t> v =
        TypedByte(m_nMode, m_bInTextColumn, m_nDigit, old, static_cast<char32_t>(nChar));
    if (!v)
        return;
    // Typing the value already there records no undo step and no change, but the caret still moves
    // on.
    if (*v != old) {
        PushUndo(m_nCaret, UNDO_BYTE, {*v}, {old});
        m_pChanges->SetByte(m_nCaret, *v);
        m_pWindow[m_nCaret - m_nTop] = *v;
        InvalidateRow(m_nCaret);
        UpdateCaret();
    }
    StepOn();
}

void CByteView::StepOn() {
    // In the character column one key fills the whole byte, so the caret moves to the next byte at
    // once.
    if (m_bInTextColumn) {
        OnKeyDown(VK_RIGHT, 0, 0);
        m_nDigit = 1;
        return;
    }
    // m_nDigit counts 1 to CharsPerCell; in hex, after the second digit the caret moves right.
    // m_nDigit is set back to 1 here as well, because on the last byte the move does nothing.
    if (++m_nDigit > CharsPerCell()) {
        OnKeyDown(VK_RIGHT, 0, 0);
        m_nDigit = 1;
    }
    UpdateCaret();
}

void CByteView::InvalidateRow(FileOffset nOffset) {
    if (nOffset < m_nTop)
        return;
    // The row counts from the top of the view: with m_nTop 320 and 16 bytes a row, offset 350 is
    // row 1.
    const FileOffset nRow = (nOffset - m_nTop) / static_cast<FileOffset>(GetBytesPerRow());
    // A row equal to VisibleRows() is still repainted, which covers the part-shown row at the
    // bottom.
    if (nRow > static_cast<FileOffset>(VisibleRows()))
        return;  // below what is shown
    const int top = static_cast<int>(nRow) * g_cyChar;
    const CRect band{0, top, m_cxClient, top + g_cyChar};
    InvalidateRect(&band, false);
}
