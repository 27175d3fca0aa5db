#pragma once
// The device context: what painting and printing draw through.

#include <string_view>

#include "platform/types.h"

/// Views draw text column c at x = VIEW_LEFT_MARGIN + c * character width: a white margin of
/// this many pixels runs down the left edge of every view.
constexpr int VIEW_LEFT_MARGIN = 5;

/// A drawing surface with the view font selected. Text is drawn in fixed-pitch cells with an
/// opaque background, so every cell it touches is filled; the text colour is always black.
class CDC {
  public:
    virtual ~CDC() = default;

    /// Sets the background colour of the cells that TextOut draws; returns the previous one.
    virtual COLORREF SetBkColor(COLORREF color) = 0;
    /// Draws the characters at (x, y), top-left aligned; an empty run draws nothing.
    virtual void TextOut(int x, int y, std::u16string_view text) = 0;
    /// Fills the rectangle white, outline included (the stock white pen and brush).
    virtual void FillWhiteRect(const CRect& rect) = 0;
    /// Returns the bounding box of the area that may be drawn, in client coordinates.
    virtual CRect GetClipBox() const = 0;
    /// Returns the size in pixels of the text drawn in the view font.
    virtual CSize GetTextExtent(std::u16string_view text) const = 0;
    /// Moves the point of the surface that client (0, 0) maps to (used by printing).
    virtual void SetViewportOrg(int x, int y) = 0;
};
