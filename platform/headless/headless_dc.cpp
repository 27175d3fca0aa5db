/*
 * Turns pixel drawing into writes on a HeadlessSurface's character grid. Caller coordinates are
 * shifted by the viewport origin into surface pixels. A cell changes only when its pixel rectangle
 * meets the clip box and it lies inside the grid.
 */
#include "platform/headless/headless_dc.h"

#include "platform/headless/headless_text.h"

COLORREF HeadlessDC::SetBkColor(COLORREF color) {
    const COLORREF crOld = m_crBk;
    m_crBk = color;
    return crOld;
}

CRect HeadlessDC::CellRect(int col, int row) {
    constexpr int cx = HeadlessBackend::kCharWidth;
    constexpr int cy = HeadlessBackend::kCharHeight;
    // For example, column 2 spans VIEW_LEFT_MARGIN + 16 to VIEW_LEFT_MARGIN + 24 horizontally, and
    // row 1 spans y 16 to 32.
    return {VIEW_LEFT_MARGIN + col * cx, row * cy, VIEW_LEFT_MARGIN + (col + 1) * cx,
            (row + 1) * cy};
}

bool HeadlessDC::CellVisible(int col, int row) const {
    if (col < 0 || row < 0 || col >= m_surface.GetCols() || row >= m_surface.GetRows()) {
        return false;
    }
    return !CellRect(col, row).IntersectWith(m_rcClip).IsRectEmpty();
}

void HeadlessDC::TextOut(int x, int y, std::u16string_view text) {
    const int row = CellOf(y + m_ptOrg.y, HeadlessBackend::kCharHeight);
    // The left margin is removed before dividing, so x = VIEW_LEFT_MARGIN plus the origin lands in
    // column 0.
    const int colFirst = CellOf(x + m_ptOrg.x - VIEW_LEFT_MARGIN, HeadlessBackend::kCharWidth);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int col = colFirst + static_cast<int>(i);
        // Characters outside the grid or the clip box are skipped one by one, so a string that
        // starts off-screen still draws its visible tail.
        if (!CellVisible(col, row))
            continue;
        GridCell& cell = m_surface.At(col, row);
        cell.ch = text[i];
        cell.bg = m_crBk;
        cell.bPainted = true;
    }
}

void HeadlessDC::FillWhiteRect(const CRect& rect) {
    const CRect rcSurface{rect.left + m_ptOrg.x, rect.top + m_ptOrg.y, rect.right + m_ptOrg.x,
                          rect.bottom + m_ptOrg.y};
    // The rectangle is recorded in the caller's coordinates and before clipping, so even a fill
    // that changes no cell shows up in m_whiteRects.
    m_surface.m_whiteRects.push_back(rect);
    const CRect rcFill = rcSurface.IntersectWith(m_rcClip);
    if (rcFill.IsRectEmpty())
        return;
    for (int row = 0; row < m_surface.GetRows(); ++row) {
        for (int col = 0; col < m_surface.GetCols(); ++col) {
            // A cell that is only partly covered is blanked as well. bPainted is left as it was,
            // so it still shows that text was drawn there earlier.
            if (CellRect(col, row).IntersectWith(rcFill).IsRectEmpty())
                continue;
            GridCell& cell = m_surface.At(col, row);
            cell.ch = u' ';
            cell.bg = RGB(255, 255, 255);
        }
    }
}

CRect HeadlessDC::GetClipBox() const {
    // This is the inverse of the origin shift, so the box comes back in the caller's coordinates.
    return {m_rcClip.left - m_ptOrg.x, m_rcClip.top - m_ptOrg.y, m_rcClip.right - m_ptOrg.x,
            m_rcClip.bottom - m_ptOrg.y};
}

CSize HeadlessDC::GetTextExtent(std::u16string_view text) const {
    // Every character is one cell wide, so the width is the length times kCharWidth.
    return {static_cast<int>(text.size()) * HeadlessBackend::kCharWidth,
            HeadlessBackend::kCharHeight};
}
