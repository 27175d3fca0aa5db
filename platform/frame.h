#pragma once
// The multiple-document frames: one main frame holding child frames, each with one view.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/cmd_target.h"
#include "platform/types.h"

class CWnd;
class CMDIChildWnd;
class CMDIFrameWnd;
class CStatusBar;

/// What a backend implements for one child frame.
class IChildFramePeer {
  public:
    virtual ~IChildFramePeer() = default;
    virtual void SetWindowText(const std::string& text) = 0;
    /// Makes this the active child frame (the backend then reports the activation).
    virtual void Activate() = 0;
    virtual bool IsZoomed() const = 0;
};

/// What a backend implements for the main frame.
class IMainFramePeer {
  public:
    virtual ~IMainFramePeer() = default;
    virtual void SetWindowText(const std::string& text) = 0;
    virtual WINDOWPLACEMENT GetWindowPlacement() const = 0;
    virtual void SetWindowPlacement(const WINDOWPLACEMENT& wp) = 0;
    virtual void ShowWindow(int nCmdShow) = 0;
    /// Shows menu resource nID in the menu bar.
    virtual void SetMenu(UINT nID) = 0;
    /// Builds the status bar with these indicator ids (0 is the message pane).
    virtual void CreateStatusBar(const std::vector<UINT>& indicators) = 0;
    virtual void SetPaneText(int nIndex, const std::string& text) = 0;
    /// Builds the toolbar from toolbar resource nID.
    virtual void CreateToolBar(UINT nID) = 0;
    virtual void ShowControlBar(UINT nBarID, bool bShow) = 0;
    virtual bool IsControlBarVisible(UINT nBarID) const = 0;
    /// The standard arrangement commands of the child frames.
    virtual void MDICascade() = 0;
    virtual void MDITile() = 0;
    virtual void MDIIconArrange() = 0;
    virtual std::unique_ptr<IChildFramePeer> CreateChildPeer(CMDIChildWnd& frame) = 0;
};

/// The base of the program's child frames: one view fills it.
class CMDIChildWnd : public CCmdTarget {
  public:
    CMDIChildWnd();
    ~CMDIChildWnd() override;
    CMDIChildWnd(const CMDIChildWnd&) = delete;
    CMDIChildWnd& operator=(const CMDIChildWnd&) = delete;

    CMDIFrameWnd* GetMDIFrame() const { return m_pMDIFrame; }
    IChildFramePeer* GetPeer() const { return m_pPeer.get(); }
    /// The view created in OnCreate (the window with id AFX_IDW_PANE_FIRST), or null.
    CWnd* GetActiveView() const { return m_pView; }

    void SetTitle(const std::string& title) { m_strTitle = title; }
    const std::string& GetTitle() const { return m_strTitle; }
    void SetWindowText(const std::string& text);
    const std::string& GetWindowText() const { return m_strWindowText; }
    void MDIActivate();
    bool IsZoomed() const;
    /// Sends the close request now, as the close box does.
    void SendClose() { OnClose(); }
    /// Queues the close request; it runs after the current command has finished.
    void PostClose();
    /// Destroys the window: the view first, then the frame; the frame object goes later.
    void DestroyWindow();

    // Handlers.
    virtual int OnCreate();
    virtual void OnClose();
    virtual void OnSetFocus();
    virtual void OnMDIActivate(bool bActivate, CMDIChildWnd* pActivate, CMDIChildWnd* pDeactivate);

    bool OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) override;

    // Used by the platform.
    void AttachView(CWnd* pView) { m_pView = pView; }
    bool CreateFrame(CMDIFrameWnd* pMDIFrame);

  private:
    CMDIFrameWnd* m_pMDIFrame = nullptr;
    std::unique_ptr<IChildFramePeer> m_pPeer;
    CWnd* m_pView = nullptr;
    std::string m_strTitle;
    std::string m_strWindowText;
    // Expires with the object, so that a queued close can tell the frame has been freed.
    std::shared_ptr<bool> m_spLifeToken = std::make_shared<bool>(true);
};

/// The base of the main frame: child frames, menus, bars and the standard frame commands.
class CMDIFrameWnd : public CCmdTarget {
  public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;
    CMDIFrameWnd(const CMDIFrameWnd&) = delete;
    CMDIFrameWnd& operator=(const CMDIFrameWnd&) = delete;

    /// Creates the window with menu, accelerators and title of resource nIDResource; runs
    /// OnCreate. Returns false when the backend or OnCreate fails.
    bool LoadFrame(UINT nIDResource);
    IMainFramePeer* GetPeer() const { return m_pPeer.get(); }
    bool IsWindowCreated() const { return m_pPeer != nullptr; }

    /// Creates a child frame made by factory, with the child menu nIDResource, gives it the
    /// title of that resource's string, shows and activates it. Returns null on failure.
    CMDIChildWnd* CreateNewChild(const std::function<std::unique_ptr<CMDIChildWnd>()>& factory,
                                 UINT nIDResource);
    CMDIChildWnd* MDIGetActive() const { return m_pActiveChild; }
    /// The child frames, oldest first.
    std::vector<CMDIChildWnd*> GetChildFrames() const;
    bool IsChildFrame(const CMDIChildWnd* pFrame) const;

    void SetWindowText(const std::string& text);
    const std::string& GetWindowText() const { return m_strWindowText; }
    WINDOWPLACEMENT GetWindowPlacement() const;
    void SetWindowPlacement(const WINDOWPLACEMENT& wp);
    void ShowWindow(int nCmdShow);

    /// Sends the close request now, as the close box does.
    void SendClose() { OnClose(); }
    /// Destroys every child frame, then the frame; ends the message loop.
    void DestroyWindow();

    /// Offers a key to the accelerator table; true when the key became a command (run or
    /// refused), false when it belongs to the focused window.
    bool TranslateAccelerator(UINT nVirtKey, UINT nModifiers);
    /// Puts text into the message pane (pane 0), as the message-string message does; does
    /// nothing while the frame has no status bar.
    virtual void OnSetMessageString(const std::string& text);
    /// The status bar created on this frame (CStatusBar::Create registers it), or null.
    CStatusBar* GetStatusBar() const { return m_pStatusBar; }
    void SetStatusBar(CStatusBar* pBar) { m_pStatusBar = pBar; }

    // Handlers.
    virtual int OnCreate();
    virtual void OnClose();
    /// The program became the active one on the desktop (bActive), or stopped being it.
    virtual void OnActivateApp(bool /*bActive*/) {}
    /// Files dropped on the frame, in the order given; the frame does nothing with them.
    virtual void OnDropFiles(const std::vector<std::string>& /*paths*/) {}

    bool OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) override;

    // Used by backends and child frames.
    void DispatchActivate(CMDIChildWnd* pFrame);
    void ChildDestroyed(CMDIChildWnd* pFrame);
    /// Frees child frame objects whose windows are gone.
    void CollectDestroyed();

  private:
    void OnAppExit();
    void OnViewToolbar();
    void OnUpdateViewToolbar(CCmdUI* pCmdUI);
    void OnViewStatusBar();
    void OnUpdateViewStatusBar(CCmdUI* pCmdUI);
    /// Enables Cascade, Tile and Arrange Icons while a child frame exists.
    void OnUpdateWindowArrangement(CCmdUI* pCmdUI);
    void OnWindowCascade();
    void OnWindowTile();
    void OnWindowArrange();
    static const CmdMapEntry<CMDIFrameWnd> s_commands[];

    std::unique_ptr<IMainFramePeer> m_pPeer;
    std::vector<std::unique_ptr<CMDIChildWnd>> m_children;
    std::vector<std::unique_ptr<CMDIChildWnd>> m_destroyed;
    std::vector<CMDIChildWnd*> m_activationOrder;  // most recently active last
    CMDIChildWnd* m_pActiveChild = nullptr;
    UINT m_nIDResource = 0;
    UINT m_nChildMenu = 0;
    std::string m_strWindowText;
    CStatusBar* m_pStatusBar = nullptr;
    // Expires with the object, so that queued work can tell the frame has been freed.
    std::shared_ptr<bool> m_spLifeToken = std::make_shared<bool>(true);
};
