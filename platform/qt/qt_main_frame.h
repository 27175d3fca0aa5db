#pragma once
// The main frame: a QMainWindow holding the child frames in a QMdiArea, with the menu bar, one
// toolbar and the status bar.

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

#include "platform/frame.h"
#include "platform/qt/qt_menus.h"
#include "platform/qt/qt_status_bar.h"

class QMdiArea;
class QMdiSubWindow;
class QtToolBar;

class QtMainWindow : public QMainWindow {
  public:
    explicit QtMainWindow(CMDIFrameWnd& frame);
    ~QtMainWindow() override;

    /// Cuts the window loose from the frame the layer has destroyed; later events are dropped.
    void Detach();
    /// The frame, or null once detached.
    CMDIFrameWnd* GetFrame() const { return m_pFrame; }
    QMdiArea& GetMdiArea() const { return *m_pMdiArea; }

    /// Runs command nID through the frame once the current Qt event (a menu's or a button's
    /// click) has been handled; a disabled command is refused by the layer.
    void PostCommand(UINT nID);
    /// Runs fn after the current event while the frame still exists.
    void PostToFrame(std::function<void(CMDIFrameWnd&)> fn);
    /// Shows the prompt of command nID (field 0 of its string) in the message pane.
    void ShowPrompt(UINT nID);
    /// Shows the idle message in the message pane.
    void ShowIdlePrompt();

    // The parts the peer builds.
    void SetMenuResource(UINT nID) { m_menus.Show(nID); }
    QtStatusPanes& GetStatusPanes() { return m_statusPanes; }
    void SetToolBar(UINT nID);
    QtToolBar* GetToolBar() const { return m_pToolBar; }

  protected:
    void closeEvent(QCloseEvent* pEvent) override;
    /// Takes a drag that carries local files, wherever over the window it comes.
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    /// Hands the dropped files to the frame, after the drop has finished.
    void dropEvent(QDropEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

  private:
    void OnSubWindowActivated(QMdiSubWindow* pWindow);
    bool HasAttachedSubWindows() const;
    void RefreshIdleState();

    CMDIFrameWnd* m_pFrame;
    QMdiArea* m_pMdiArea;
    QtMenuBar m_menus;
    QtStatusPanes m_statusPanes;
    QtToolBar* m_pToolBar = nullptr;
    QTimer m_idleTimer;
    QMetaObject::Connection m_activationConnection;
};

class QtMainFramePeer : public IMainFramePeer {
  public:
    explicit QtMainFramePeer(CMDIFrameWnd& frame);
    ~QtMainFramePeer() override;

    void SetWindowText(const std::string& text) override;
    WINDOWPLACEMENT GetWindowPlacement() const override;
    void SetWindowPlacement(const WINDOWPLACEMENT& wp) override;
    void ShowWindow(int nCmdShow) override;
    void SetMenu(UINT nID) override;
    void CreateStatusBar(const std::vector<UINT>& indicators) override;
    void SetPaneText(int nIndex, const std::string& text) override;
    void CreateToolBar(UINT nID) override;
    void ShowControlBar(UINT nBarID, bool bShow) override;
    bool IsControlBarVisible(UINT nBarID) const override;
    void MDICascade() override;
    void MDITile() override;
    void MDIIconArrange() override;
    std::unique_ptr<IChildFramePeer> CreateChildPeer(CMDIChildWnd& frame) override;

    QtMainWindow* GetWindow() const { return m_pWindow; }

  private:
    QWidget* ControlBar(UINT nBarID) const;

    QPointer<QtMainWindow> m_pWindow;
};
