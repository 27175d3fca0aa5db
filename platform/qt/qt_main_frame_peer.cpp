// The main frame's peer: the layer's requests applied to the main window.

#include <QCoreApplication>
#include <QMdiArea>
#include <QResizeEvent>
#include <QStatusBar>

#include "platform/afx_ids.h"
#include "platform/qt/qt_child_frame.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_main_frame.h"
#include "platform/qt/qt_toolbar.h"
#include "platform/qt/qt_widget_lifetime.h"

// The window is held through a QPointer, so the destructor can tell whether it still exists.
QtMainFramePeer::QtMainFramePeer(CMDIFrameWnd& frame) : m_pWindow(new QtMainWindow(frame)) {}

// Detaches before retiring the window, so events that reach it afterwards no longer go to the
// frame the layer is destroying.
QtMainFramePeer::~QtMainFramePeer() {
    if (m_pWindow == nullptr)
        return;
    m_pWindow->Detach();
    RetireWidget(m_pWindow);
}

void QtMainFramePeer::SetWindowText(const std::string& text) {
    m_pWindow->setWindowTitle(ToQString(text));
}

// The rectangles are Qt's window geometry: the client part, without the window manager's frame.
WINDOWPLACEMENT QtMainFramePeer::GetWindowPlacement() const {
    WINDOWPLACEMENT wp;
    const QRect rcNormal = m_pWindow->normalGeometry();
    // normalGeometry is invalid when Qt has no restored rectangle to report, and the current
    // geometry is used instead.
    wp.rcNormalPosition = ToCRect(rcNormal.isValid() ? rcNormal : m_pWindow->geometry());
    if (m_pWindow->isMinimized()) {
        wp.showCmd = SW_SHOWMINIMIZED;
        // A minimized window that was maximized before reports both states, and the flag records
        // that it should come back maximized.
        if (m_pWindow->windowState() & Qt::WindowMaximized)
            wp.flags |= WPF_RESTORETOMAXIMIZED;
    } else if (m_pWindow->isMaximized()) {
        wp.showCmd = SW_SHOWMAXIMIZED;
    } else {
        wp.showCmd = SW_SHOWNORMAL;
    }
    return wp;
}

void QtMainFramePeer::SetWindowPlacement(const WINDOWPLACEMENT& wp) {
    const QRect rcNormal = ToQRect(wp.rcNormalPosition);
    // An empty rectangle, such as one from settings never written, leaves the window where it is.
    if (rcNormal.isEmpty())
        return;
    // Qt keeps a maximized window's restored rectangle to itself: restore, place, and go back.
    const Qt::WindowStates state = m_pWindow->windowState();
    const Qt::WindowStates sizedStates = Qt::WindowMaximized | Qt::WindowMinimized;
    if (state & sizedStates)
        m_pWindow->setWindowState(state & ~sizedStates);
    // For a maximized window, placing it while unmaximized makes rcNormal the rectangle Qt
    // restores to when the maximized state is set again.
    m_pWindow->setGeometry(rcNormal);
    if (state & sizedStates)
        m_pWindow->setWindowState(state);
}

void QtMainFramePeer::ShowWindow(int nCmdShow) {
    switch (nCmdShow) {
        case SW_HIDE:
            m_pWindow->hide();
            break;
        case SW_SHOWMINIMIZED:
            m_pWindow->showMinimized();
            break;
        case SW_SHOWMAXIMIZED:
            m_pWindow->showMaximized();
            break;
        // Any other command, SW_SHOWNORMAL among them, shows the window in its normal state.
        default:
            m_pWindow->showNormal();
            break;
    }
}

void QtMainFramePeer::SetMenu(UINT nID) {
    m_pWindow->SetMenuResource(nID);
}

void QtMainFramePeer::CreateStatusBar(const std::vector<UINT>& indicators) {
    m_pWindow->GetStatusPanes().Create(indicators);
}

void QtMainFramePeer::SetPaneText(int nIndex, const std::string& text) {
    m_pWindow->GetStatusPanes().SetText(nIndex, ToQString(text));
}

void QtMainFramePeer::CreateToolBar(UINT nID) {
    m_pWindow->SetToolBar(nID);
}

QWidget* QtMainFramePeer::ControlBar(UINT nBarID) const {
    switch (nBarID) {
        case AFX_IDW_TOOLBAR:
        // Both bar ids name the window's single toolbar.
        case AFX_IDW_REBAR:
            return m_pWindow->GetToolBar();
        case AFX_IDW_STATUS_BAR:
            // Null until CreateStatusBar has run, and ShowControlBar and IsControlBarVisible then
            // treat the bar as absent.
            return m_pWindow->GetStatusPanes().GetBar();
        default:
            return nullptr;
    }
}

void QtMainFramePeer::ShowControlBar(UINT nBarID, bool bShow) {
    if (QWidget* pBar = ControlBar(nBarID))
        pBar->setVisible(bShow);
}

bool QtMainFramePeer::IsControlBarVisible(UINT nBarID) const {
    const QWidget* pBar = ControlBar(nBarID);
    // isHidden reports the bar's own hidden flag, so a shown bar counts as visible even while the
    // main window is minimized or hidden.
    return pBar != nullptr && !pBar->isHidden();
}

void QtMainFramePeer::MDICascade() {
    m_pWindow->GetMdiArea().cascadeSubWindows();
}

void QtMainFramePeer::MDITile() {
    m_pWindow->GetMdiArea().tileSubWindows();
}

void QtMainFramePeer::MDIIconArrange() {
    // QMdiArea lines its minimized windows up along the bottom whenever it is resized, and
    // offers no other call for it.
    QMdiArea& area = m_pWindow->GetMdiArea();
    // Old and new size are equal; sendEvent delivers the event at once.
    QResizeEvent event(area.size(), area.size());
    QCoreApplication::sendEvent(&area, &event);
}

std::unique_ptr<IChildFramePeer> QtMainFramePeer::CreateChildPeer(CMDIChildWnd& frame) {
    return std::make_unique<QtChildFramePeer>(frame, m_pWindow->GetMdiArea());
}
