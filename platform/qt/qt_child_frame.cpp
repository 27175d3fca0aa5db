#include "platform/qt/qt_child_frame.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QMdiArea>
#include <QMenu>

#include "platform/qt/qt_app_icon.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_widget_lifetime.h"

QtChildWindow::QtChildWindow(CMDIChildWnd& frame) : m_pFrame(&frame) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The program's icon, also where a maximised frame puts its icon into the menu bar.
    setWindowIcon(AppIcon());
    // Keys belong to the accelerator table; the system menu's own shortcuts would bypass it.
    if (QMenu* pSystemMenu = systemMenu()) {
        for (QAction* pAction : pSystemMenu->actions())
            pAction->setShortcuts({});
    }
}

void QtChildWindow::closeEvent(QCloseEvent* pEvent) {
    pEvent->ignore();
    // The frame decides: it may ask about unsaved changes, and destroys this window if it closes.
    if (m_pFrame != nullptr)
        m_pFrame->SendClose();
}

QtChildFramePeer::QtChildFramePeer(CMDIChildWnd& frame, QMdiArea& area)
    : m_pWindow(new QtChildWindow(frame)), m_pArea(&area) {
    area.addSubWindow(m_pWindow);
    m_pWindow->hide();
}

QtChildFramePeer::~QtChildFramePeer() {
    if (m_pWindow == nullptr)
        return;
    m_pWindow->Detach();
    RetireWidget(m_pWindow);
}

void QtChildFramePeer::SetWindowText(const std::string& text) {
    m_pWindow->setWindowTitle(ToQString(text));
}

void QtChildFramePeer::ShowFirstTime() {
    // The first file fills the area, and so does every file opened while one is maximized
    // (in an area, only the active window is ever shown maximized).
    bool bOthers = false;
    bool bMaximized = false;
    for (const QMdiSubWindow* pOther : m_pArea->subWindowList()) {
        if (pOther == m_pWindow || pOther->isHidden())
            continue;
        bOthers = true;
        bMaximized = bMaximized || pOther->isMaximized();
    }
    if (!bOthers || bMaximized) {
        m_pWindow->showMaximized();
        return;
    }
    const QSize sizeArea = m_pArea->viewport()->size();
    m_pWindow->resize(sizeArea.width() * 2 / 3, sizeArea.height() * 2 / 3);
    m_pWindow->show();
}

void QtChildFramePeer::Activate() {
    if (m_pWindow->isHidden())
        ShowFirstTime();
    m_pArea->setActiveSubWindow(m_pWindow);
}

bool QtChildFramePeer::IsZoomed() const {
    return m_pWindow->isMaximized();
}
