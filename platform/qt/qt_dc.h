#pragma once
// The device context over a QPainter: what a view's paint draws through.

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QTransform>

#include "platform/dc.h"

/// The view font as Qt draws it, with the character cell the layer lays text out by.
struct QtViewFont {
    QFont font;
    int cxChar = 0;
    int cyChar = 0;
};

/// font with its cell: as wide as a '?', as high as a line.
QtViewFont MeasureFont(const QFont& font);

/// The size of text drawn in font: its advance and the line's height.
CSize TextExtent(const QtViewFont& font, std::u16string_view text);

/// Draws on a painter in the view font. Text goes into fixed cells of cxChar x cyChar so the
/// columns line up whatever glyph a fallback font supplies.
class QtDC : public CDC {
  public:
    /// rcClip is the area being painted, in the painter's coordinates as they are now.
    QtDC(QPainter& painter, const QtViewFont& font, const QRect& rcClip);

    COLORREF SetBkColor(COLORREF color) override;
    void TextOut(int x, int y, std::u16string_view text) override;
    void FillWhiteRect(const CRect& rect) override;
    CRect GetClipBox() const override;
    CSize GetTextExtent(std::u16string_view text) const override;
    void SetViewportOrg(int x, int y) override;

  private:
    QPainter& m_painter;
    const QtViewFont& m_font;
    QRect m_rcClip;
    QTransform m_baseTransform;
    QPoint m_ptOrigin;
    COLORREF m_crBack = RGB(255, 255, 255);
    int m_nAscent = 0;
};
