#include "platform/qt/qt_main_frame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QStatusBar>
#include <QUrl>
#include <string>
#include <vector>

#include "platform/afx_ids.h"
#include "platform/qt/qt_child_frame.h"
#include "platform/qt/qt_key_map.h"
#include "platform/qt/qt_toolbar.h"
#include "platform/resources.h"

namespace {

// Toolbar buttons and lock-key panes follow the program this often while it is idle.
constexpr int kIdleRefreshMs = 100;

}  // namespace

QtMainWindow::QtMainWindow(CMDIFrameWnd& frame)
    : m_pFrame(&frame), m_pMdiArea(new QMdiArea(this)), m_menus(*this), m_statusPanes(*this) {
    m_pMdiArea->setViewMode(QMdiArea::SubWindowView);
    // When Qt picks the next window itself, it picks the one the layer would: the latest.
    m_pMdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // With no child frame open, keys reach this window and its accelerator table.
    m_pMdiArea->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(m_pMdiArea);
    setAcceptDrops(true);
    // The bars are shown and hidden by the program's own commands only.
    setContextMenuPolicy(Qt::PreventContextMenu);
    m_activationConnection =
        connect(m_pMdiArea, &QMdiArea::subWindowActivated, this,
                [this](QMdiSubWindow* pWindow) { OnSubWindowActivated(pWindow); });
    connect(&m_idleTimer, &QTimer::timeout, this, [this] { RefreshIdleState(); });
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (m_pFrame != nullptr)
                    m_pFrame->OnActivateApp(state == Qt::ApplicationActive);
            });
    m_idleTimer.start(kIdleRefreshMs);
}

QtMainWindow::~QtMainWindow() {
    // QMdiArea reports a null activation while it is being destroyed; nobody is listening then.
    disconnect(m_activationConnection);
    m_idleTimer.stop();
    m_menus.Clear();
    delete m_pToolBar;
}

void QtMainWindow::Detach() {
    m_pFrame = nullptr;
    m_idleTimer.stop();
}

void QtMainWindow::PostToFrame(std::function<void(CMDIFrameWnd&)> fn) {
    QMetaObject::invokeMethod(
        this,
        [this, fn = std::move(fn)] {
            if (m_pFrame != nullptr)
                fn(*m_pFrame);
        },
        Qt::QueuedConnection);
}

void QtMainWindow::PostCommand(UINT nID) {
    PostToFrame([nID](CMDIFrameWnd& frame) { ExecuteCommand(frame, nID); });
}

void QtMainWindow::ShowPrompt(UINT nID) {
    if (m_pFrame != nullptr)
        m_pFrame->OnSetMessageString(ResStringField(LoadResString(nID), 0));
}

void QtMainWindow::ShowIdlePrompt() {
    if (m_pFrame != nullptr)
        m_pFrame->OnSetMessageString(LoadResString(AFX_IDS_IDLEMESSAGE));
}

void QtMainWindow::SetToolBar(UINT nID) {
    delete m_pToolBar;
    m_pToolBar = new QtToolBar(*this, nID);
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
}

void QtMainWindow::closeEvent(QCloseEvent* pEvent) {
    if (m_pFrame == nullptr)
        return;
    // The frame decides: it may ask about unsaved files, and destroys this window if it closes.
    pEvent->ignore();
    m_pFrame->SendClose();
}

void QtMainWindow::keyPressEvent(QKeyEvent* pEvent) {
    const std::optional<TranslatedKey> key = TranslateKeyEvent(*pEvent);
    if (m_pFrame != nullptr && key &&
        m_pFrame->TranslateAccelerator(key->nVirtKey, key->nModifiers)) {
        pEvent->accept();
        return;
    }
    QMainWindow::keyPressEvent(pEvent);
}

bool QtMainWindow::HasAttachedSubWindows() const {
    for (QMdiSubWindow* pWindow : m_pMdiArea->subWindowList()) {
        const auto* pChild = dynamic_cast<const QtChildWindow*>(pWindow);
        if (pChild != nullptr && pChild->GetFrame() != nullptr)
            return true;
    }
    return false;
}

void QtMainWindow::OnSubWindowActivated(QMdiSubWindow* pWindow) {
    if (m_pFrame == nullptr)
        return;
    const auto* pChild = dynamic_cast<const QtChildWindow*>(pWindow);
    CMDIChildWnd* pFrame = pChild != nullptr ? pChild->GetFrame() : nullptr;
    // Qt also reports "no active window" while the area is hidden or a window it is about to
    // delete goes; only the last child frame's going is an activation change.
    if (pFrame == nullptr && (pWindow != nullptr || HasAttachedSubWindows()))
        return;
    m_pFrame->DispatchActivate(pFrame);
}

void QtMainWindow::RefreshIdleState() {
    // Like the program's own idle time, none passes while a modal box runs its loop.
    if (m_pFrame == nullptr || QApplication::activeModalWidget() != nullptr)
        return;
    if (m_pToolBar != nullptr)
        m_pToolBar->RefreshStates(*m_pFrame);
    m_statusPanes.RefreshLockKeys();
}

namespace {

/// The local files a drag carries, in order; empty when it carries none.
std::vector<std::string> LocalFilesOf(const QMimeData& data) {
    std::vector<std::string> paths;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile())
            paths.push_back(url.toLocalFile().toStdString());
    }
    return paths;
}

}  // namespace

void QtMainWindow::dragEnterEvent(QDragEnterEvent* pEvent) {
    if (pEvent->mimeData() != nullptr && !LocalFilesOf(*pEvent->mimeData()).empty())
        pEvent->acceptProposedAction();
}

void QtMainWindow::dropEvent(QDropEvent* pEvent) {
    if (pEvent->mimeData() == nullptr)
        return;
    std::vector<std::string> paths = LocalFilesOf(*pEvent->mimeData());
    if (paths.empty())
        return;
    pEvent->acceptProposedAction();
    PostToFrame([paths = std::move(paths)](CMDIFrameWnd& frame) { frame.OnDropFiles(paths); });
}
