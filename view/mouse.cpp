// The mouse in the view: a press puts the caret on a byte, a drag selects bytes.

#include <algorithm>

#include "platform/dc.h"
#include "platform/mouse.h"
#include "view/byte_view.h"
#include "view/view_font.h"

namespace {

constexpr UINT DRAG_SCROLL_TIMER = 1;
/// How often a drag held above or below the view scrolls it by one row.
constexpr UINT DRAG_SCROLL_EVERY_MS = 50;

}  // namespace

FileOffset CByteView::HitTest(int x, int y, bool& bInText, FileOffset nDefault) const {
    if (g_cxChar <= 0 || g_cyChar <= 0 || m_nFileSize == 0)
        return nDefault;
    int col = (x - VIEW_LEFT_MARGIN) / g_cxChar;
    const int row = y / g_cyChar;
    // Only whole rows take clicks; above the view is a miss rather than a byte before m_nTop.
    if (y < 0 || row >= VisibleRows())
        return nDefault;
    const int bpr = GetBytesPerRow();
    const FileOffset nRowStart = m_nTop + static_cast<FileOffset>(row) * bpr;
    FileOffset nHit = 0;
    if (m_nMode == MODE_TEXT) {
        // Left of the view, a drag stops at the row's first byte.
        col = std::max(col, 0);
        if (col >= bpr)
            return nDefault;
        nHit = nRowStart + static_cast<FileOffset>(col);
    } else {
        const int cpc = CharsPerCell();
        const int c = col - CellColumn();
        const int k = col - CharColumn();
        if (c >= 0 && c <= (cpc + 1) * bpr - 1) {
            if (c % (cpc + 1) == cpc)
                return nDefault;  // the blank after a cell
            nHit = nRowStart + static_cast<FileOffset>(c / (cpc + 1));
            bInText = false;
        } else if (k >= 0 && k <= bpr - 1) {
            nHit = nRowStart + static_cast<FileOffset>(k);
            bInText = true;
        } else {
            return nDefault;
        }
    }
    return std::min(nHit, m_nFileSize - 1);
}

void CByteView::OnLButtonDown(UINT /*nFlags*/, CPoint point) {
    SetCapture();
    m_nCaret = HitTest(point.x, point.y, m_bInTextColumn, m_nCaret);
    m_nDigit = 1;
    m_sel.m_bMouseDown = true;
    m_sel.m_bHadSelection = false;
    m_sel.CollapseTo(m_nCaret);
    Invalidate(false);  // removes an earlier highlight
    UpdateCaret();
}

void CByteView::OnMouseMove(UINT nFlags, CPoint point) {
    // Shift, Ctrl or another button held: not a drag of the left button alone.
    if (nFlags != MK_LBUTTON)
        return;
    m_ptDrag = point;
    DragTo(point);
}

void CByteView::OnLButtonUp(UINT /*nFlags*/, CPoint /*point*/) {
    KillTimer(DRAG_SCROLL_TIMER);
    m_sel.m_bMouseDown = false;
    m_sel.m_bHadSelection = !m_sel.IsEmpty();
    if (m_sel.IsEmpty())
        m_sel.CollapseTo(m_nCaret);  // a click leaves an empty selection at the caret
    UpdateCaret();
    if (GetCapture() == this)
        ReleaseCapture();
}

void CByteView::OnTimer(UINT nIDEvent) {
    if (nIDEvent != DRAG_SCROLL_TIMER)
        return;
    if (!m_sel.m_bMouseDown) {
        KillTimer(DRAG_SCROLL_TIMER);
        return;
    }
    DragTo(m_ptDrag);
}

void CByteView::DragTo(CPoint point) {
    CPoint ptHit = point;
    // Held above or below the view, a drag scrolls one row toward the pointer now and on every
    // tick of the timer until the pointer comes back, and selects along the edge row.
    const int nDirection = !m_sel.m_bMouseDown     ? 0
                           : point.y < 0           ? -1
                           : point.y >= m_cyClient ? 1
                                                   : 0;
    if (nDirection == 0) {
        KillTimer(DRAG_SCROLL_TIMER);
    } else {
        if (!GetTimers().contains(DRAG_SCROLL_TIMER))
            SetTimer(DRAG_SCROLL_TIMER, DRAG_SCROLL_EVERY_MS);
        if (nDirection < 0) {
            ScrollLineUp();
            ptHit.y = 0;
        } else {
            ScrollLineDown();
            ptHit.y = (VisibleRows() - 1) * g_cyChar;
        }
    }
    const FileOffset r = HitTest(ptHit.x, ptHit.y, m_bInTextColumn, m_nCaret);
    if (r == m_nCaret)
        return;
    m_nCaret = r;
    if (m_sel.m_bMouseDown) {
        const auto [lo, hi] = m_sel.ExtendTo(r);
        if (lo != hi) {
            InvalidateOffsets(lo, hi);
            UpdateCaret();
        }
    }
    m_nDigit = 1;
}

// One rectangle from lo's row to hi's row, cut at the bottom of the view: a selection running
// far past the view costs one repaint of what is shown, never one step per row.
void CByteView::InvalidateOffsets(FileOffset lo, FileOffset hi) {
    if (lo < m_nTop || g_cyChar <= 0) {
        Invalidate(false);
        return;
    }
    const auto bpr = static_cast<FileOffset>(GetBytesPerRow());
    const auto nLastShown = static_cast<FileOffset>(VisibleRows() + 1);
    const FileOffset nFirst = (lo - m_nTop) / bpr;
    if (nFirst > nLastShown)
        return;
    const FileOffset nLast = std::min((hi - m_nTop) / bpr, nLastShown);
    const CRect rc{0, static_cast<int>(nFirst) * g_cyChar, m_cxClient,
                   static_cast<int>(nLast + 1) * g_cyChar};
    InvalidateRect(&rc, false);
}
