#pragma once
// The main frame's control bars: status bar, toolbar and the rebar that holds the toolbar.

#include <string>
#include <vector>

#include "platform/types.h"

class CMDIFrameWnd;

constexpr UINT CBRS_TOOLTIPS = 0x0010;
constexpr UINT CBRS_FLYBY = 0x0020;

/// The status bar: pane 0 is the message pane, the others show their indicator's text.
class CStatusBar {
  public:
    CStatusBar() = default;
    /// Unregisters from the frame it was created on, which must still exist.
    ~CStatusBar();
    CStatusBar(const CStatusBar&) = delete;
    CStatusBar& operator=(const CStatusBar&) = delete;

    /// Creates the bar on the frame and registers it there as the message-pane receiver;
    /// false when the frame has no window.
    bool Create(CMDIFrameWnd* pParent);
    /// Makes one pane per id; an indicator pane starts with its string as text.
    bool SetIndicators(const UINT* lpIDArray, int nIDCount);
    /// Sets a pane's text; false when the pane does not exist.
    bool SetPaneText(int nIndex, const std::string& text, bool bUpdate = true);
    std::string GetPaneText(int nIndex) const;
    int GetCount() const { return static_cast<int>(m_texts.size()); }

  private:
    CMDIFrameWnd* m_pParent = nullptr;
    std::vector<std::string> m_texts;
};

/// The toolbar, built from a toolbar resource.
class CToolBar {
  public:
    bool CreateEx(CMDIFrameWnd* pParent);
    bool LoadToolBar(UINT nIDResource);
    UINT GetBarStyle() const { return m_nBarStyle; }
    void SetBarStyle(UINT nStyle) { m_nBarStyle = nStyle; }

  private:
    CMDIFrameWnd* m_pParent = nullptr;
    UINT m_nBarStyle = 0;
};

/// The rebar; its one band holds the toolbar.
class CReBar {
  public:
    bool Create(CMDIFrameWnd* pParent);
    bool AddBar(CToolBar* pBar);

  private:
    CMDIFrameWnd* m_pParent = nullptr;
};
