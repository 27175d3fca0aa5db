#include "platform/qt/qt_view_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "platform/frame.h"
#include "platform/key_dispatch.h"
#include "platform/mouse.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_key_map.h"

namespace {

// One notch of an ordinary mouse wheel, in Qt's eighths of a degree.
constexpr int kWheelNotch = 120;

CPoint ClientPointOf(const QMouseEvent& event) {
    const QPoint pt = event.position().toPoint();
    return {pt.x(), pt.y()};
}

/// The key flags of a mouse message: the buttons down after the event, Shift and Control.
UINT KeyFlagsOf(const QMouseEvent& event) {
    const Qt::MouseButtons buttons = event.buttons();
    const Qt::KeyboardModifiers mods = event.modifiers();
    UINT nFlags = 0;
    nFlags |= buttons.testFlag(Qt::LeftButton) ? MK_LBUTTON : 0;
    nFlags |= buttons.testFlag(Qt::RightButton) ? MK_RBUTTON : 0;
    nFlags |= buttons.testFlag(Qt::MiddleButton) ? MK_MBUTTON : 0;
    nFlags |= mods.testFlag(Qt::ShiftModifier) ? MK_SHIFT : 0;
    nFlags |= mods.testFlag(Qt::ControlModifier) ? MK_CONTROL : 0;
    return nFlags;
}

CMDIFrameWnd* MainFrameOf(const CWnd& wnd) {
    CMDIChildWnd* pChild = wnd.GetParentFrame();
    return pChild != nullptr ? pChild->GetMDIFrame() : nullptr;
}

}  // namespace

QtViewWidget::QtViewWidget(CWnd& wnd, QtBackend& backend) : m_pWnd(&wnd), m_backend(backend) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The layer decides what is erased; Qt must not clear the viewport before a paint.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    QScrollBar* pBar = verticalScrollBar();
    connect(pBar, &QScrollBar::actionTriggered, this,
            [this](int nAction) { OnScrollAction(nAction); });
    connect(pBar, &QScrollBar::sliderReleased, this, [this] { OnSliderReleased(); });
    pBar->installEventFilter(this);
    connect(&m_blinkTimer, &QTimer::timeout, this, [this] { OnBlink(); });
    RenderScrollBar();
}

void QtViewWidget::Detach() {
    m_pWnd = nullptr;
    m_blinkTimer.stop();
    m_timers.clear();
}

void QtViewWidget::RenderInvalidArea() {
    if (m_pWnd != nullptr)
        viewport()->update(ToQRect(m_pWnd->GetInvalidRect()));
}

bool QtViewWidget::event(QEvent* pEvent) {
    // Tab and Backtab are keys of the view, not moves between widgets.
    if (pEvent->type() == QEvent::KeyPress) {
        auto* pKey = static_cast<QKeyEvent*>(pEvent);
        if (pKey->key() == Qt::Key_Tab || pKey->key() == Qt::Key_Backtab) {
            keyPressEvent(pKey);
            return true;
        }
    }
    return QAbstractScrollArea::event(pEvent);
}

bool QtViewWidget::focusNextPrevChild(bool /*bNext*/) {
    return false;
}

bool QtViewWidget::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // The wheel turns the same way over the scroll bar as over the rows.
    if (pWatched == verticalScrollBar() && pEvent->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent*>(pEvent));
        return true;
    }
    return QAbstractScrollArea::eventFilter(pWatched, pEvent);
}

void QtViewWidget::paintEvent(QPaintEvent* pEvent) {
    if (m_pWnd == nullptr)
        return;
    QPainter painter(viewport());
    {
        QtDC dc(painter, m_backend.GetViewFont(), pEvent->rect());
        m_pWnd->DispatchPaint(dc);
    }
    painter.resetTransform();
    if (IsCaretDrawn())
        DrawCaret(painter);
}

void QtViewWidget::resizeEvent(QResizeEvent* /*pEvent*/) {
    // Both the widget's and the viewport's resizes arrive here; the client area is the viewport.
    const QSize size = viewport()->size();
    if (m_pWnd == nullptr)
        return;
    const CRect rcClient = m_pWnd->GetClientRect();
    if (rcClient.Width() == size.width() && rcClient.Height() == size.height())
        return;
    m_pWnd->DispatchSize(size.width(), size.height());
}

void QtViewWidget::keyPressEvent(QKeyEvent* pEvent) {
    // Accepted whatever happens, so the main window does not offer it to the table again.
    pEvent->accept();
    if (m_pWnd == nullptr)
        return;
    const std::optional<TranslatedKey> key = TranslateKeyEvent(*pEvent);
    DispatchKeyPress(MainFrameOf(*m_pWnd), m_pWnd, key ? key->nVirtKey : 0,
                     key ? key->nModifiers : 0, TypedCharacters(*pEvent));
}

void QtViewWidget::mousePressEvent(QMouseEvent* pEvent) {
    if (m_pWnd != nullptr && pEvent->button() == Qt::LeftButton) {
        m_pWnd->OnLButtonDown(KeyFlagsOf(*pEvent), ClientPointOf(*pEvent));
    }
}

void QtViewWidget::mouseReleaseEvent(QMouseEvent* pEvent) {
    if (m_pWnd != nullptr && pEvent->button() == Qt::LeftButton) {
        m_pWnd->OnLButtonUp(KeyFlagsOf(*pEvent), ClientPointOf(*pEvent));
    }
}

void QtViewWidget::mouseMoveEvent(QMouseEvent* pEvent) {
    if (m_pWnd != nullptr)
        m_pWnd->OnMouseMove(KeyFlagsOf(*pEvent), ClientPointOf(*pEvent));
}

void QtViewWidget::mouseDoubleClickEvent(QMouseEvent* pEvent) {
    if (m_pWnd != nullptr && pEvent->button() == Qt::LeftButton)
        m_pWnd->OnLButtonDblClk(KeyFlagsOf(*pEvent), ClientPointOf(*pEvent));
}

void QtViewWidget::RenderTimer(UINT nID, UINT nElapse) {
    if (nElapse == 0) {
        m_timers.erase(nID);
        return;
    }
    std::unique_ptr<QTimer>& pTimer = m_timers[nID];
    if (pTimer == nullptr) {
        pTimer = std::make_unique<QTimer>();
        QObject::connect(pTimer.get(), &QTimer::timeout, this, [this, nID] {
            if (m_pWnd != nullptr)
                m_pWnd->OnTimer(nID);
        });
    }
    pTimer->start(static_cast<int>(nElapse));
}

void QtViewWidget::wheelEvent(QWheelEvent* pEvent) {
    pEvent->accept();
    if (m_pWnd == nullptr)
        return;
    // Fine-grained wheels send fractions of a notch; they add up to whole ones.
    m_nWheelDelta += pEvent->angleDelta().y();
    const int nNotches = m_nWheelDelta / kWheelNotch;
    m_nWheelDelta -= nNotches * kWheelNotch;
    if (nNotches != 0)
        m_pWnd->OnMouseWheel(nNotches);
}

void QtViewWidget::scrollContentsBy(int /*dx*/, int /*dy*/) {
    // The layer scrolls by invalidating what changed; Qt must not move or repaint anything.
}
