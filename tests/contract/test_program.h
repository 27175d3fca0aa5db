#pragma once
// A tiny program written against the platform layer, the way the real one is: an application,
// a main frame with bars, child frames that each hold one view, and command tables spread over
// all four so that routing and enable rules show in what ran. It is layer-only code: the same
// program runs on the headless backend and on the Qt one, and only the driving differs.

#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/control_bars.h"
#include "platform/frame.h"
#include "platform/wnd.h"
#include "res/resource.h"

/// What the test program did, in order: commands ("view:undo") and frame events ("A+" for
/// frame A activated, "A-" deactivated, "A:close" for its close request).
using EventLog = std::vector<std::string>;

struct ScrollEvent {
    UINT nCode;
    UINT nPos;
    bool operator==(const ScrollEvent&) const = default;
};

/// What a view received, in order: "erase", "paint", "key:<virtual key>", "char:<code point>".
using InputLog = std::vector<std::string>;

class TestView : public CWnd {
  public:
    explicit TestView(EventLog& log) : m_log(log) {}

    bool OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) override;
    /// Draws m_strRowText at x = 5 on every row of the view font, rows alternating between
    /// the two colours of m_rowColors.
    void OnPaint(CDC& dc) override;
    bool OnEraseBkgnd(CDC& dc) override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    /// Follows the thumb while it is dragged, as the real view does; ignores the rest.
    void OnVScroll(UINT nSBCode, UINT nPos) override;
    void OnMouseWheel(int nNotches) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnTimer(UINT nIDEvent) override;
    void OnDestroy() override;

    // What the update handlers report.
    bool m_bCanUndo = true;
    bool m_bCanPaste = false;
    // Text each paint draws at the start of every row; empty: the paint draws nothing.
    std::u16string m_strRowText;
    COLORREF m_rowColors[2] = {RGB(255, 255, 255), RGB(255, 255, 255)};
    bool m_bInvalidateInPaint = false;

    // What the window received.
    InputLog m_input;
    std::vector<CRect> m_paintClips;
    std::vector<CSize> m_sizes;
    std::vector<UINT> m_keys;
    std::vector<UINT> m_chars;
    std::vector<bool> m_controlDownAtKey;
    std::vector<ScrollEvent> m_scrolls;
    std::vector<int> m_wheel;
    std::vector<CPoint> m_downs;
    std::vector<CPoint> m_ups;
    /// Every mouse message as "<down|move|up|dblclk> <key flags> <x>,<y>".
    std::vector<std::string> m_mouse;
    std::vector<UINT> m_timerTicks;
    int m_nDestroys = 0;

  private:
    void OnEditCopy() { m_log.push_back("view:copy"); }
    void OnEditUndo() { m_log.push_back("view:undo"); }
    void OnUpdateEditUndo(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bCanUndo); }
    void OnEditRedo() { m_log.push_back("view:redo"); }
    void OnEditPaste() { m_log.push_back("view:paste"); }
    void OnUpdateEditPaste(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bCanPaste); }
    void OnEditFindNext() { m_log.push_back("view:findnext"); }
    void OnViewHex() { m_log.push_back("view:hex"); }
    void OnToolsHexCalc() { m_log.push_back("view:hexcalc"); }
    static const CmdMapEntry<TestView> s_commands[];

    EventLog& m_log;
};

class TestChildFrame : public CMDIChildWnd {
  public:
    TestChildFrame(EventLog& log, std::string strName)
        : m_wndView(log), m_log(log), m_strName(std::move(strName)) {}

    bool OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) override;
    int OnCreate() override;
    void OnClose() override;
    void OnMDIActivate(bool bActivate, CMDIChildWnd* pActivate, CMDIChildWnd* pDeactivate) override;

    TestView m_wndView;
    bool m_bRefuseClose = false;

  private:
    void OnWindowSplit() { m_log.push_back("child:split"); }
    // Sets a check mark only, never the enable state.
    void OnUpdateViewMode(CCmdUI* pCmdUI) { pCmdUI->SetRadio(pCmdUI->m_nID == ID_VIEW_HEX); }
    void OnUpdateEditReplace(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    static const CmdMapEntry<TestChildFrame> s_commands[];

    EventLog& m_log;
    std::string m_strName;
};

class TestMainFrame : public CMDIFrameWnd {
  public:
    explicit TestMainFrame(EventLog& log) : m_log(log) {}

    bool OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) override;
    int OnCreate() override;
    void OnClose() override;

    static const UINT s_indicators[5];
    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
    CReBar m_wndReBar;
    bool m_bRefuseClose = false;

  private:
    void OnToolsHexCalc() { m_log.push_back("main:hexcalc"); }
    void OnToolsBaseConv() { m_log.push_back("main:baseconv"); }
    static const CmdMapEntry<TestMainFrame> s_commands[];

    EventLog& m_log;
};

class TestApp : public CWinApp {
  public:
    TestApp(IBackend& backend, EventLog& log) : CWinApp(backend), m_log(log) {}

    bool OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) override;

  private:
    void OnFileNew() { m_log.push_back("app:new"); }
    void OnFileOpen() { m_log.push_back("app:open"); }
    static const CmdMapEntry<TestApp> s_commands[];

    EventLog& m_log;
};

/// The program's objects on one backend, which must outlive them.
struct TestProgram {
    explicit TestProgram(IBackend& backend) : m_app(backend, m_log) {}

    /// Loads main frame 128 and shows it; false when the frame cannot be created.
    bool Start();
    /// Creates a child frame named strName with the menu and title of resource 129; null on
    /// failure. Its view has whatever size the backend has given it so far.
    TestChildFrame* CreateChild(const std::string& strName);

    EventLog m_log;
    TestApp m_app;
    TestMainFrame m_frame{m_log};
};
