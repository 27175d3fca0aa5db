/*
 * Draws text through a QPainter in fixed character cells. The constructor records the painter's
 * transform and the font's ascent. TextOut paints the background colour under the cells, then
 * draws either the whole run or one glyph per cell. SetViewportOrg moves the drawing origin
 * relative to that recorded transform, and GetClipBox reports the paint area relative to the
 * current origin.
 */
#include "platform/qt/qt_dc.h"

#include <QFontMetrics>
#include <QString>

#include "platform/qt/qt_convert.h"

namespace {

QString FromUtf16(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QtDC::QtDC(QPainter& painter, const QtViewFont& font, const QRect& rcClip)
    : m_painter(painter),
      m_font(font),
      m_rcClip(rcClip),
      m_baseTransform(painter.transform()),
      m_nAscent(QFontMetrics(font.font).ascent()) {
    m_painter.setFont(font.font);
    m_painter.setPen(Qt::black);
}

COLORREF QtDC::SetBkColor(COLORREF color) {
    const COLORREF crOld = m_crBack;
    m_crBack = color;
    return crOld;
}

void QtDC::TextOut(int x, int y, std::u16string_view text) {
    if (text.empty())
        return;
    const int nCells = static_cast<int>(text.size());
    // The background covers one cell per UTF-16 unit: 5 units with a cxChar of 8 fill a strip 40
    // px wide and cyChar high.
    m_painter.fillRect(QRect(x, y, nCells * m_font.cxChar, m_font.cyChar), ToQColor(m_crBack));
    const QString str = FromUtf16(text);
    // drawText places text by its baseline, so the cell's top y is moved down by the font's
    // ascent.
    const int yBaseline = y + m_nAscent;
    // One call draws the run when its glyphs fill the cells exactly; otherwise each character
    // goes into its own cell so the columns after it stay in place.
    if (m_painter.fontMetrics().horizontalAdvance(str) == nCells * m_font.cxChar) {
        m_painter.drawText(x, yBaseline, str);
        return;
    }
    for (int i = 0; i < nCells; ++i) {
        m_painter.drawText(x + i * m_font.cxChar, yBaseline, QString(str.at(i)));
    }
}

void QtDC::FillWhiteRect(const CRect& rect) {
    m_painter.fillRect(ToQRect(rect), Qt::white);
}

CRect QtDC::GetClipBox() const {
    // The clip is kept in base coordinates and moved by the origin: a clip of (0,0,100,50) with
    // origin (20,10) is reported as (-20,-10) to (80,40).
    return ToCRect(m_rcClip.translated(-m_ptOrigin));
}

QtViewFont MeasureFont(const QFont& font) {
    const QFontMetrics metrics(font);
    // The cell is as wide as a '?' and as high as a full line, ascent plus descent.
    return QtViewFont{font, metrics.horizontalAdvance(QLatin1Char('?')), metrics.height()};
}

CSize TextExtent(const QtViewFont& font, std::u16string_view text) {
    const QFontMetrics metrics(font.font);
    return {metrics.horizontalAdvance(FromUtf16(text)), metrics.height()};
}

CSize QtDC::GetTextExtent(std::u16string_view text) const {
    return TextExtent(m_font, text);
}

void QtDC::SetViewportOrg(int x, int y) {
    m_ptOrigin = QPoint(x, y);
    // Restoring the base transform first makes the origin absolute: two calls with (10,0) shift by
    // 10 px, not 20.
    m_painter.setTransform(m_baseTransform);
    m_painter.translate(x, y);
}
