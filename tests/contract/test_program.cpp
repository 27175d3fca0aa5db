/*
 * Implements the test program's handlers so that each one leaves a trace. Commands append to the
 * shared EventLog, and each view records every message in its own lists for tests to compare.
 * Commands reach the tables through OnCmdMsg: a child frame asks its view first, and the main
 * frame asks the base routing before its own table.
 */
#include "tests/contract/test_program.h"

#include <memory>

// Each entry gives the first and last ID it covers, the handler run for the command, and the
// update handler, null where there is none.
const CmdMapEntry<TestView> TestView::s_commands[] = {
    {ID_EDIT_COPY, ID_EDIT_COPY, &TestView::OnEditCopy, nullptr},
    {ID_EDIT_UNDO, ID_EDIT_UNDO, &TestView::OnEditUndo, &TestView::OnUpdateEditUndo},
    {ID_EDIT_REDO, ID_EDIT_REDO, &TestView::OnEditRedo, nullptr},
    {ID_EDIT_PASTE, ID_EDIT_PASTE, &TestView::OnEditPaste, &TestView::OnUpdateEditPaste},
    {ID_EDIT_FINDNEXT, ID_EDIT_FINDNEXT, &TestView::OnEditFindNext, nullptr},
    {ID_VIEW_HEX, ID_VIEW_HEX, &TestView::OnViewHex, nullptr},
    {ID_TOOLS_HEXCALC, ID_TOOLS_HEXCALC, &TestView::OnToolsHexCalc, nullptr},
};

bool TestView::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) {
    return DispatchCmdMap(this, s_commands, nID, nCode, pCmdUI, bQueryOnly);
}

// Rows are drawn while their top lies above the client bottom. With cyChar 16 and a bottom of 40,
// rows start at y 0, 16 and 32 in colours 0, 1 and 0, and the last row is partly clipped.
void TestView::OnPaint(CDC& dc) {
    m_input.push_back("paint");
    m_paintClips.push_back(dc.GetClipBox());
    if (!m_strRowText.empty()) {
        const int cyChar = AfxGetBackend().CreateViewFont().cyChar;
        for (int nRow = 0; nRow * cyChar < GetClientRect().bottom; ++nRow) {
            dc.SetBkColor(m_rowColors[nRow % 2]);
            dc.TextOut(5, nRow * cyChar, m_strRowText);
        }
    }
    // Invalidating from inside the paint leaves the view due for another paint at once, so a test
    // can watch a paint that keeps renewing itself.
    if (m_bInvalidateInPaint)
        Invalidate(false);
}

bool TestView::OnEraseBkgnd(CDC& dc) {
    m_input.push_back("erase");
    return CWnd::OnEraseBkgnd(dc);
}

void TestView::OnSize(UINT /*nType*/, int cx, int cy) {
    m_sizes.push_back({cx, cy});
}

void TestView::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
    m_input.push_back("key:" + std::to_string(nChar));
    m_keys.push_back(nChar);
    // Records whether the backend reports Control held at the moment the key arrives.
    m_controlDownAtKey.push_back(AfxGetBackend().IsControlDown());
}

void TestView::OnChar(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
    m_input.push_back("char:" + std::to_string(nChar));
    m_chars.push_back(nChar);
}

void TestView::OnVScroll(UINT nSBCode, UINT nPos) {
    m_scrolls.push_back({nSBCode, nPos});
    if (nSBCode == SB_THUMBTRACK)
        SetScrollPos(SB_VERT, static_cast<int>(nPos), true);
}

void TestView::OnMouseWheel(int nNotches) {
    m_wheel.push_back(nNotches);
}

namespace {

// Kind "down", flags 1 and point (10, 20) give "down 1 10,20".
std::string MouseEntry(const char* pszKind, UINT nFlags, CPoint point) {
    return std::string(pszKind) + " " + std::to_string(nFlags) + " " + std::to_string(point.x) +
           "," + std::to_string(point.y);
}

}  // namespace

void TestView::OnLButtonDown(UINT nFlags, CPoint point) {
    m_downs.push_back(point);
    m_mouse.push_back(MouseEntry("down", nFlags, point));
}

void TestView::OnLButtonUp(UINT nFlags, CPoint point) {
    m_ups.push_back(point);
    m_mouse.push_back(MouseEntry("up", nFlags, point));
}

void TestView::OnMouseMove(UINT nFlags, CPoint point) {
    m_mouse.push_back(MouseEntry("move", nFlags, point));
}

void TestView::OnLButtonDblClk(UINT nFlags, CPoint point) {
    m_mouse.push_back(MouseEntry("dblclk", nFlags, point));
}

void TestView::OnTimer(UINT nIDEvent) {
    m_timerTicks.push_back(nIDEvent);
}

void TestView::OnDestroy() {
    ++m_nDestroys;
}

const CmdMapEntry<TestChildFrame> TestChildFrame::s_commands[] = {
    {ID_WINDOW_SPLIT, ID_WINDOW_SPLIT, &TestChildFrame::OnWindowSplit, nullptr},
    {ID_VIEW_HEX, ID_VIEW_TEXT, nullptr, &TestChildFrame::OnUpdateViewMode},
    {ID_EDIT_REPLACE, ID_EDIT_REPLACE, nullptr, &TestChildFrame::OnUpdateEditReplace},
};

bool TestChildFrame::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) {
    // The view gets the command first, so an ID in both tables, such as ID_VIEW_HEX, runs the
    // view's handler; the frame's table and then the base class follow only when the view
    // declines.
    if (m_wndView.OnCmdMsg(nID, nCode, pCmdUI, bQueryOnly))
        return true;
    return DispatchCmdMap(this, s_commands, nID, nCode, pCmdUI, bQueryOnly) ||
           CMDIChildWnd::OnCmdMsg(nID, nCode, pCmdUI, bQueryOnly);
}

int TestChildFrame::OnCreate() {
    if (CMDIChildWnd::OnCreate() == -1)
        return -1;
    // A failed view creation fails the frame's creation with -1.
    return m_wndView.Create(this, AFX_IDW_PANE_FIRST) ? 0 : -1;
}

void TestChildFrame::OnClose() {
    // The request is logged even when m_bRefuseClose keeps the frame open.
    m_log.push_back(m_strName + ":close");
    if (!m_bRefuseClose)
        CMDIChildWnd::OnClose();
}

void TestChildFrame::OnMDIActivate(bool bActivate, CMDIChildWnd* pActivate,
                                   CMDIChildWnd* pDeactivate) {
    // The base runs before the entry is logged, so the entry follows whatever the base does on
    // activation.
    CMDIChildWnd::OnMDIActivate(bActivate, pActivate, pDeactivate);
    m_log.push_back(m_strName + (bActivate ? "+" : "-"));
}

const UINT TestMainFrame::s_indicators[5] = {
    ID_SEPARATOR, ID_INDICATOR_FILESIZE, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL,
};

const CmdMapEntry<TestMainFrame> TestMainFrame::s_commands[] = {
    {ID_TOOLS_HEXCALC, ID_TOOLS_HEXCALC, &TestMainFrame::OnToolsHexCalc, nullptr},
    {ID_TOOLS_BASECONV, ID_TOOLS_BASECONV, &TestMainFrame::OnToolsBaseConv, nullptr},
};

// As a result, ID_TOOLS_HEXCALC logs "view:hexcalc" while a child's view takes it, and
// "main:hexcalc" only when nothing earlier handled it.
bool TestMainFrame::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) {
    // The active child, its view and the application come first; this frame's commands last.
    return CMDIFrameWnd::OnCmdMsg(nID, nCode, pCmdUI, bQueryOnly) ||
           DispatchCmdMap(this, s_commands, nID, nCode, pCmdUI, bQueryOnly);
}

int TestMainFrame::OnCreate() {
    if (CMDIFrameWnd::OnCreate() == -1)
        return -1;
    // The && chain stops at the first failure. The toolbar is created and loaded before the rebar
    // adds it, and the status bar gets all five indicators.
    const bool bBars =
        m_wndToolBar.CreateEx(this) && m_wndToolBar.LoadToolBar(IDR_MAINFRAME) &&
        m_wndReBar.Create(this) && m_wndReBar.AddBar(&m_wndToolBar) &&
        m_wndStatusBar.Create(this) &&
        m_wndStatusBar.SetIndicators(s_indicators, static_cast<int>(std::size(s_indicators)));
    return bBars ? 0 : -1;
}

void TestMainFrame::OnClose() {
    m_log.push_back("main:close");
    if (!m_bRefuseClose)
        CMDIFrameWnd::OnClose();
}

const CmdMapEntry<TestApp> TestApp::s_commands[] = {
    {ID_FILE_NEW, ID_FILE_NEW, &TestApp::OnFileNew, nullptr},
    {ID_FILE_OPEN, ID_FILE_OPEN, &TestApp::OnFileOpen, nullptr},
};

bool TestApp::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) {
    return DispatchCmdMap(this, s_commands, nID, nCode, pCmdUI, bQueryOnly) ||
           CWinApp::OnCmdMsg(nID, nCode, pCmdUI, bQueryOnly);
}

bool TestProgram::Start() {
    m_app.m_pMainWnd = &m_frame;
    if (!m_frame.LoadFrame(IDR_MAINFRAME))
        return false;
    m_frame.ShowWindow(SW_SHOWNORMAL);
    return true;
}

TestChildFrame* TestProgram::CreateChild(const std::string& strName) {
    CMDIChildWnd* pFrame = m_frame.CreateNewChild(
        [&] { return std::make_unique<TestChildFrame>(m_log, strName); }, IDR_BYTEFRAME);
    // Null when no frame was created or the created frame is not a TestChildFrame.
    return dynamic_cast<TestChildFrame*>(pFrame);
}
