#pragma once
// A tiny program written against the platform layer, the way the real one is: an application,
// a main frame with bars, child frames that each hold one view, and command tables spread over
// all four so that routing and enable rules show in what ran.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/control_bars.h"
#include "platform/frame.h"
#include "platform/headless/headless_backend.h"
#include "platform/wnd.h"
#include "res/resource.h"

/// Names a parameterised case after the szName field of its row.
struct CaseName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
        return row.param.szName;
    }
};

/// What the test program did, in order: commands ("view:undo") and frame events ("A+" for
/// frame A activated, "A-" deactivated, "A:close" for its close request).
using EventLog = std::vector<std::string>;

class TestView : public CWnd {
  public:
    explicit TestView(EventLog& log) : m_log(log) {}

    bool OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) override;
    void OnPaint(CDC& dc) override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnDestroy() override;

    // What the update handlers report.
    bool m_bCanUndo = true;
    bool m_bCanPaste = false;
    // Text each paint draws at the start of every row; empty: the paint draws nothing.
    std::u16string m_strRowText;
    COLORREF m_crText = RGB(255, 255, 255);
    bool m_bInvalidateInPaint = false;

    // What the window received.
    std::vector<CRect> m_paintClips;
    std::vector<CSize> m_sizes;
    std::vector<UINT> m_keys;
    std::vector<UINT> m_chars;
    std::vector<bool> m_controlDownAtKey;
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

    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
    CReBar m_wndReBar;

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
    void OnFileOpen() { m_log.push_back("app:open"); }
    static const CmdMapEntry<TestApp> s_commands[];

    EventLog& m_log;
};

/// The test program, started: main frame 128 loaded and shown, no child frame yet.
class PlatformTest : public ::testing::Test {
  protected:
    void SetUp() override;

    /// Opens a child frame named strName (menu and title of resource 129); its view is
    /// 200 x 100 pixels and fully painted.
    TestChildFrame* OpenChild(const std::string& strName);

    EventLog m_log;
    HeadlessBackend m_backend;
    TestApp m_app{m_backend, m_log};
    TestMainFrame m_frame{m_log};
};
