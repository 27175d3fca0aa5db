// The caret: a solid block drawn inverted over the view's paint, blinking at the desktop's rate.

#include <QApplication>
#include <QPainter>

#include "platform/qt/qt_view_widget.h"

namespace {

// The toggle interval used when the desktop reports no flash time (zero or negative).
constexpr int kDefaultBlinkMs = 530;

// Each timer tick toggles the caret once, so a flash time of 1000 ms gives a toggle every 500 ms.
int BlinkInterval() {
    const int nFlashMs = QApplication::cursorFlashTime();
    return nFlashMs > 0 ? nFlashMs / 2 : kDefaultBlinkMs;
}

// True only when this view's window owns the program's one caret and its hide count is zero.
bool IsCaretVisibleIn(const CWnd* pWnd) {
    const CaretState& caret = GetCaretState();
    return pWnd != nullptr && caret.pOwner == pWnd && caret.IsVisible();
}

QRect CaretRectOf(const CaretState& caret) {
    return {caret.pos.x, caret.pos.y, caret.size.cx, caret.size.cy};
}

}  // namespace

void QtViewWidget::RenderCaret() {
    viewport()->update(m_rcCaret);
    m_bBlinkOn = true;
    // A hidden or foreign caret leaves an empty rectangle, so later blinks repaint nothing.
    if (!IsCaretVisibleIn(m_pWnd)) {
        m_rcCaret = QRect();
        m_blinkTimer.stop();
        return;
    }
    m_rcCaret = CaretRectOf(GetCaretState());
    viewport()->update(m_rcCaret);
    m_blinkTimer.start(BlinkInterval());
}

void QtViewWidget::OnBlink() {
    m_bBlinkOn = !m_bBlinkOn;
    viewport()->update(m_rcCaret);
}

bool QtViewWidget::IsCaretDrawn() const {
    return m_bBlinkOn && IsCaretVisibleIn(m_pWnd);
}

void QtViewWidget::DrawCaret(QPainter& painter) const {
    // Difference against white inverts what the layer just painted, so the block shows over any
    // colour.
    painter.setCompositionMode(QPainter::CompositionMode_Difference);
    painter.fillRect(CaretRectOf(GetCaretState()), Qt::white);
}
