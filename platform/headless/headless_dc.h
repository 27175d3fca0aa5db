#pragma once
// The device context of a headless paint: it draws character cells into a view's surface.

#include <string_view>

#include "platform/dc.h"
#include "platform/headless/headless_backend.h"

/// Draws into a HeadlessSurface through a clip box: only cells whose pixel rectangles meet the
/// clip box change, as only those pixels would on a screen.
class HeadlessDC : public CDC {
  public:
    HeadlessDC(HeadlessSurface& surface, const CRect& rcClip)
        : m_surface(surface), m_rcClip(rcClip) {}

    COLORREF SetBkColor(COLORREF color) override;
    /// Writes one character per cell from the cell holding (x, y), in the current background.
    void TextOut(int x, int y, std::u16string_view text) override;
    /// Records the rectangle and blanks the cells it meets inside the clip box.
    void FillWhiteRect(const CRect& rect) override;
    CRect GetClipBox() const override;
    CSize GetTextExtent(std::u16string_view text) const override;
    void SetViewportOrg(int x, int y) override { m_ptOrg = {x, y}; }

  private:
    /// The surface-pixel rectangle of cell (col, row).
    static CRect CellRect(int col, int row);
    bool CellVisible(int col, int row) const;

    HeadlessSurface& m_surface;
    CRect m_rcClip;  // in surface pixels
    CPoint m_ptOrg;
    COLORREF m_crBk = RGB(255, 255, 255);
};
