// A view's peer: the layer's notifications passed to the view widget.

#include <QMdiSubWindow>

#include "platform/qt/qt_view_widget.h"
#include "platform/qt/qt_widget_lifetime.h"

QtWindowPeer::QtWindowPeer(CWnd& wnd, QtBackend& backend, QMdiSubWindow& parent)
    : m_pWidget(new QtViewWidget(wnd, backend)) {
    parent.setWidget(m_pWidget);
}

QtWindowPeer::~QtWindowPeer() {
    if (m_pWidget == nullptr)
        return;
    m_pWidget->Detach();
    RetireWidget(m_pWidget);
}

void QtWindowPeer::InvalidateChanged() {
    m_pWidget->RenderInvalidArea();
}

void QtWindowPeer::ScrollBarChanged() {
    m_pWidget->RenderScrollBar();
}

void QtWindowPeer::CaretChanged() {
    m_pWidget->RenderCaret();
}

void QtWindowPeer::SetFocus() {
    m_pWidget->setFocus();
}

bool QtWindowPeer::HasFocus() const {
    return m_pWidget->hasFocus();
}

void QtWindowPeer::TimerChanged(UINT nID, UINT nElapse) {
    if (m_pWidget != nullptr)
        m_pWidget->RenderTimer(nID, nElapse);
}

void QtWindowPeer::SetCapture(bool /*bOn*/) {
    // Qt already sends every move and the release to the widget the button went down on, which
    // is all the layer's capture is used for; a grab would only risk locking the desktop.
}
