/*
 * Paints the rows of the view. OnEraseBkgnd whitens only the left margin and the area right of the
 * last column, because OnPaint draws every row on an opaque background. OnPaint works out the rows
 * the clip box touches. For each one it gets the text and selection spans from FormatRow and draws
 * the row in segments, using the selection colour as background for the selected parts and white
 * elsewhere.
 */
#include <string_view>

#include "platform/afx_ids.h"
#include "view/byte_view.h"
#include "view/view_font.h"

namespace {

constexpr COLORREF WHITE = RGB(255, 255, 255);

void DrawSegment(CDC& dc, int y, const std::u16string& text, int nFrom, int nTo) {
    if (nTo <= nFrom)
        return;
    // Every character is g_cxChar wide, so column nFrom starts that many widths right of the left
    // margin.
    dc.TextOut(VIEW_LEFT_MARGIN + nFrom * g_cxChar, y,
               std::u16string_view(text).substr(static_cast<std::size_t>(nFrom),
                                                static_cast<std::size_t>(nTo - nFrom)));
}

}  // namespace

// The text area is never erased: rows are drawn opaque, so only the margins need white.
bool CByteView::OnEraseBkgnd(CDC& dc) {
    dc.FillWhiteRect({0, 0, VIEW_LEFT_MARGIN, m_cyClient});
    const int B = GetBytesPerRow();
    // Outside MODE_TEXT the width follows FormatRow's layout: CharsPerCell()+1 characters per cell
    // and its blank, one per byte in the character column, and one blank between.
    const int nRight = m_nMode == MODE_TEXT
                           ? g_cxChar * B + VIEW_LEFT_MARGIN
                           : ((CharsPerCell() + 2) * B + CellColumn() + 1) * g_cxChar;
    dc.FillWhiteRect({nRight, 0, m_cxClient, m_cyClient});
    return false;
}

void CByteView::OnPaint(CDC& dc) {
    // The scroll range is set again on each paint, without redrawing the bar.
    SetScrollRange(SB_VERT, 0, SCROLL_RANGE, false);
    if (g_cyChar <= 0)
        return;
    const CRect clip = dc.GetClipBox();
    const int nFirst = clip.top / g_cyChar;
    // The row holding the clip bottom is included, so a part-shown last row is drawn too.
    const int nLast = clip.bottom / g_cyChar;
    for (int i = nFirst; i <= nLast; ++i) {
        if (i < 0)
            continue;
        std::size_t nCount = 0;
        SelectionSpans spans;
        const std::u16string& text = FormatRow(static_cast<std::uint64_t>(i), nCount, spans);
        const int y = i * g_cyChar;
        const int count = static_cast<int>(nCount);
        if (spans.IsEmpty()) {
            DrawSegment(dc, y, text, 0, count);
        } else {
            // left to right is the selected part of the number cells, or of the row in MODE_TEXT.
            DrawSegment(dc, y, text, 0, spans.left);
            dc.SetBkColor(SELECTION_COLOR);
            DrawSegment(dc, y, text, spans.left, spans.right);
            dc.SetBkColor(WHITE);
            DrawSegment(dc, y, text, spans.right, count);
            // top to bottom is the selected part of the character column; in MODE_TEXT both are 0,
            // so this pass is skipped.
            if (spans.bottom != spans.top) {
                dc.SetBkColor(SELECTION_COLOR);
                DrawSegment(dc, y, text, spans.top, spans.bottom);
                dc.SetBkColor(WHITE);
                DrawSegment(dc, y, text, spans.bottom, count);
            }
        }
        dc.SetBkColor(WHITE);
    }
}
