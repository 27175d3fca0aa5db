#pragma once
// The headless peers: they remember what a screen would show (captions, menus, panes, bars,
// placement) so that tests can read it, and report activation and focus the way a desktop does.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/frame.h"
#include "platform/types.h"
#include "platform/wnd.h"

class HeadlessBackend;

class HeadlessMainFramePeer : public IMainFramePeer {
  public:
    explicit HeadlessMainFramePeer(HeadlessBackend& backend) : m_backend(backend) {}
    ~HeadlessMainFramePeer() override;
    HeadlessMainFramePeer(const HeadlessMainFramePeer&) = delete;
    HeadlessMainFramePeer& operator=(const HeadlessMainFramePeer&) = delete;

    void SetWindowText(const std::string& text) override { m_strCaption = text; }
    WINDOWPLACEMENT GetWindowPlacement() const override { return m_placement; }
    void SetWindowPlacement(const WINDOWPLACEMENT& wp) override { m_placement = wp; }
    /// Hiding keeps the show state the placement reports; every other command becomes it.
    void ShowWindow(int nCmdShow) override;
    void SetMenu(UINT nID) override { m_nMenu = nID; }
    /// Pane 0 starts empty, every other pane with its indicator's string.
    void CreateStatusBar(const std::vector<UINT>& indicators) override;
    void SetPaneText(int nIndex, const std::string& text) override;
    void CreateToolBar(UINT nID) override;
    void ShowControlBar(UINT nBarID, bool bShow) override { m_barVisible[nBarID] = bShow; }
    /// A bar that was never built is not visible.
    bool IsControlBarVisible(UINT nBarID) const override;
    void MDICascade() override { ++m_nCascades; }
    void MDITile() override { ++m_nTiles; }
    void MDIIconArrange() override { ++m_nArranges; }
    std::unique_ptr<IChildFramePeer> CreateChildPeer(CMDIChildWnd& frame) override;

    const std::string& GetCaption() const { return m_strCaption; }
    UINT GetMenu() const { return m_nMenu; }
    /// The pane's text, or empty when there is no such pane.
    std::string GetPaneText(int nIndex) const;
    int GetPaneCount() const { return static_cast<int>(m_panes.size()); }
    UINT GetToolBar() const { return m_nToolBar; }
    int GetLastShowCmd() const { return m_nLastShowCmd; }

    int m_nCascades = 0;
    int m_nTiles = 0;
    int m_nArranges = 0;

  private:
    HeadlessBackend& m_backend;
    std::string m_strCaption;
    WINDOWPLACEMENT m_placement;
    int m_nLastShowCmd = SW_HIDE;
    UINT m_nMenu = 0;
    std::vector<std::string> m_panes;
    UINT m_nToolBar = 0;
    std::map<UINT, bool> m_barVisible;
};

class HeadlessChildFramePeer : public IChildFramePeer {
  public:
    explicit HeadlessChildFramePeer(CMDIChildWnd& frame) : m_frame(frame) {}

    void SetWindowText(const std::string& text) override { m_strCaption = text; }
    /// Reports the activation to the main frame, as a desktop does when a child is raised.
    void Activate() override;
    bool IsZoomed() const override { return m_bZoomed; }

    const std::string& GetCaption() const { return m_strCaption; }
    void SetZoomed(bool bZoomed) { m_bZoomed = bZoomed; }

  private:
    CMDIChildWnd& m_frame;
    std::string m_strCaption;
    bool m_bZoomed = false;
};

class HeadlessWindowPeer : public IWindowPeer {
  public:
    HeadlessWindowPeer(HeadlessBackend& backend, CWnd& wnd) : m_backend(backend), m_wnd(wnd) {}
    /// Tells the backend the window is gone.
    ~HeadlessWindowPeer() override;
    HeadlessWindowPeer(const HeadlessWindowPeer&) = delete;
    HeadlessWindowPeer& operator=(const HeadlessWindowPeer&) = delete;

    // Painting waits for PaintAll, which reads the invalid area from the window itself.
    void InvalidateChanged() override {}
    void ScrollBarChanged() override { ++m_nScrollBarChanges; }
    void CaretChanged() override { ++m_nCaretChanges; }
    void SetFocus() override;
    bool HasFocus() const override;
    void SetCapture(bool bOn) override { m_bCaptured = bOn; }
    // Timers fire when the test calls FireTimers, which reads them from the window itself.
    void TimerChanged(UINT /*nID*/, UINT /*nElapse*/) override {}

    bool IsCaptured() const { return m_bCaptured; }

    int m_nScrollBarChanges = 0;
    int m_nCaretChanges = 0;

  private:
    HeadlessBackend& m_backend;
    CWnd& m_wnd;
    bool m_bCaptured = false;
};
