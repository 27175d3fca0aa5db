#include <algorithm>

#include "platform/afx_ids.h"
#include "platform/app.h"
#include "view/byte_view.h"
#include "view/view_font.h"

namespace {

constexpr int WHEEL_LINES = 3;

// The offset a thumb position stands for, exact for every 64-bit length:
// size * pos / RANGE computed as q * pos + r * pos / RANGE with size = q * RANGE + r.
FileOffset TopFromThumb(FileOffset nFileSize, UINT nPos) {
    const FileOffset q = nFileSize / SCROLL_RANGE;
    const FileOffset r = nFileSize % SCROLL_RANGE;
    return q * nPos + r * nPos / SCROLL_RANGE;
}

}  // namespace

// The thumb position of the top row, in double precision as the scroll bar always computed it.
int CByteView::ThumbPosition() const {
    if (m_nFileSize == 0)
        return 0;
    return static_cast<int>(static_cast<double>(m_nTop) / static_cast<double>(m_nFileSize) *
                            SCROLL_RANGE);
}

int CByteView::VisibleRows() const {
    return g_cyChar > 0 ? m_cyClient / g_cyChar : 0;
}

void CByteView::ScrollTo(FileOffset nOffset) {
    const auto B = static_cast<FileOffset>(GetBytesPerRow());
    const FileOffset nNewTop = nOffset - nOffset % B;
    const FileOffset nOldTop = m_nTop;
    m_nTop = nNewTop;
    if (nNewTop == nOldTop)
        return;
    LoadWindow();
    SetScrollPos(SB_VERT, ThumbPosition(), true);
}

void CByteView::ShowFrom(FileOffset nOffset) {
    ScrollTo(nOffset);
    Invalidate(false);
    UpdateCaret();
}

void CByteView::ScrollLineUp() {
    const auto B = static_cast<FileOffset>(GetBytesPerRow());
    if (m_nTop < B)
        return;
    ShowFrom(m_nTop - B);
}

void CByteView::ScrollLineDown() {
    const FileOffset n = m_nTop + static_cast<FileOffset>(GetBytesPerRow());
    if (n >= m_nFileSize)
        return;
    ShowFrom(n);
}

void CByteView::OnVScroll(UINT nSBCode, UINT nPos) {
    switch (nSBCode) {
        case SB_LINEUP:
        case SB_PAGEUP:
            ScrollLineUp();
            break;
        case SB_LINEDOWN:
        case SB_PAGEDOWN:
            ScrollLineDown();
            break;
        case SB_THUMBTRACK: {
            FileOffset t = TopFromThumb(m_nFileSize, nPos);
            if (m_nFileSize > 0 && t >= m_nFileSize)
                t = m_nFileSize - 1;
            t -= t % static_cast<FileOffset>(GetBytesPerRow());
            if (t != m_nTop) {
                m_nTop = t;
                LoadWindow();
                Invalidate(false);
                UpdateCaret();
            }
            // The thumb stays where it was dragged, not where the aligned row maps back to.
            SetScrollPos(SB_VERT, static_cast<int>(nPos), true);
            break;
        }
        default:
            break;
    }
}

void CByteView::OnMouseWheel(int nNotches) {
    for (int i = 0; i < std::abs(nNotches) * WHEEL_LINES; ++i) {
        if (nNotches > 0) {
            ScrollLineUp();
        } else {
            ScrollLineDown();
        }
    }
}

CPoint CByteView::OffsetPoint(FileOffset nOffset, bool bInText) const {
    const FileOffset rel = nOffset - m_nTop;
    const auto bpr = static_cast<FileOffset>(GetBytesPerRow());
    const auto nCol = static_cast<int>(rel % bpr);
    const int y = static_cast<int>(rel / bpr) * g_cyChar;
    if (m_nMode == MODE_TEXT)
        return {nCol * g_cxChar + VIEW_LEFT_MARGIN, y};
    if (bInText)
        return {(nCol + CharColumn()) * g_cxChar + VIEW_LEFT_MARGIN, y};
    return {
        (nCol * (CharsPerCell() + 1) + m_nDigit + CellColumn() - 1) * g_cxChar + VIEW_LEFT_MARGIN,
        y};
}

bool CByteView::IsOnScreen(FileOffset nOffset) const {
    const FileOffset nVisible =
        static_cast<FileOffset>(GetBytesPerRow()) * static_cast<FileOffset>(VisibleRows());
    // The first byte below the last full row still counts as on screen, at that row's start.
    return nOffset >= m_nTop && nOffset - m_nTop <= nVisible;
}

void CByteView::UpdateCaret() {
    if (!IsOnScreen(m_nCaret)) {
        if (!m_bCaretHidden)
            m_bCaretHidden = HideCaret();
        return;
    }
    const CPoint pt = CaretPoint(m_bInTextColumn);
    SetCaretPos(pt);
    m_bCaretHidden = !ShowCaret();
    if (m_bCaretHidden) {
        // Another view took the one caret; make it ours again.
        CreateSolidCaret(g_cxChar, g_cyChar);
        SetCaretPos(pt);
        m_bCaretHidden = !ShowCaret();
    }
    AfxSetMessageString("Offset: " + FormatOffset(m_nCaret));
}

bool CByteView::EnsureVisible(FileOffset nOffset) {
    const auto B = static_cast<FileOffset>(GetBytesPerRow());
    if (nOffset < m_nTop) {
        ShowFrom(nOffset);
        return true;
    }
    // A view less than one row high still shows the offset's row at its top.
    const auto nRows = static_cast<FileOffset>(std::max(VisibleRows(), 1));
    if (nOffset - m_nTop < nRows * B)
        return false;
    ShowFrom(nOffset - (nRows - 1) * B);
    return true;
}

void CByteView::OnSize(UINT nType, int cx, int cy) {
    m_cxClient = cx;
    m_cyClient = cy;
    FitWindowToView();
    if (m_nMode == MODE_TEXT) {
        // The rows change length, so the margin beside them is erased too; the rows themselves
        // are drawn opaque and never flicker.
        Invalidate(true);
        UpdateCaret();
    }
    CWnd::OnSize(nType, cx, cy);
}

void CByteView::SetMode(int nMode) {
    m_nMode = nMode;
    if (nMode == MODE_TEXT)
        m_bInTextColumn = true;
    FitWindowToView();
    ScrollTo(m_nTop);
    Invalidate(true);
    EnsureVisible(m_nCaret);
    UpdateCaret();
}
