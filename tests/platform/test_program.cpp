/*
 * Gives the test program's view, child frame, main frame and application their command tables, and
 * makes each handler record what it received so tests can read it back. The view records paint
 * clip boxes, sizes, keys, characters and destroys, and the frames add close and activation events
 * to a shared log. A child frame offers a command to its view first, then to its own table, then
 * to its base class. PlatformTest::SetUp loads and shows the main frame, and OpenChild then adds a
 * child whose view is sized and fully painted.
 */
#include "test_program.h"

#include "res/resource.h"

// Each entry holds a first and a last command ID, the handler and the update handler; either
// handler may be null. ID_TOOLS_HEXCALC is also in the main frame's table, and while a child is
// active this view's entry is reached first.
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
    // No base class is asked, so the view answers only for the IDs in its own table.
    return DispatchCmdMap(this, s_commands, nID, nCode, pCmdUI, bQueryOnly);
}

void TestView::OnPaint(CDC& dc) {
    // Every paint is recorded, even one that draws nothing, so tests can compare the clip box of
    // the latest paint.
    m_paintClips.push_back(dc.GetClipBox());
    if (!m_strRowText.empty()) {
        dc.SetBkColor(m_crText);
        // Writes the row text once per character-height row, from the top down to the client's
        // bottom edge.
        for (int y = 0; y < GetClientRect().bottom; y += HeadlessBackend::kCharHeight) {
            dc.TextOut(5, y, m_strRowText);
        }
    }
    // Invalidating during a paint lets tests check that the new area survives the paint that is
    // running.
    if (m_bInvalidateInPaint)
        Invalidate(false);
}

void TestView::OnSize(UINT /*nType*/, int cx, int cy) {
    m_sizes.push_back({cx, cy});
}

void TestView::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
    m_keys.push_back(nChar);
    // Sampled when the key arrives, so entry i of this list belongs to entry i of m_keys.
    m_controlDownAtKey.push_back(AfxGetBackend().IsControlDown());
}

void TestView::OnChar(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
    m_chars.push_back(nChar);
}

void TestView::OnDestroy() {
    ++m_nDestroys;
}

// The middle entry covers every ID from ID_VIEW_HEX to ID_VIEW_TEXT with one update handler and no
// command handler. The view still runs ID_VIEW_HEX, because it is asked first.
const CmdMapEntry<TestChildFrame> TestChildFrame::s_commands[] = {
    {ID_WINDOW_SPLIT, ID_WINDOW_SPLIT, &TestChildFrame::OnWindowSplit, nullptr},
    {ID_VIEW_HEX, ID_VIEW_TEXT, nullptr, &TestChildFrame::OnUpdateViewMode},
    {ID_EDIT_REPLACE, ID_EDIT_REPLACE, nullptr, &TestChildFrame::OnUpdateEditReplace},
};

bool TestChildFrame::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) {
    // Asking the view first lets its entries win over this frame's entries for the same ID.
    if (m_wndView.OnCmdMsg(nID, nCode, pCmdUI, bQueryOnly))
        return true;
    return DispatchCmdMap(this, s_commands, nID, nCode, pCmdUI, bQueryOnly) ||
           CMDIChildWnd::OnCmdMsg(nID, nCode, pCmdUI, bQueryOnly);
}

int TestChildFrame::OnCreate() {
    if (CMDIChildWnd::OnCreate() == -1)
        return -1;
    // The view is created as the first pane, and a failure returns -1 so the frame's creation
    // fails too.
    return m_wndView.Create(this, AFX_IDW_PANE_FIRST) ? 0 : -1;
}

void TestChildFrame::OnClose() {
    // Logged before the refusal check, so a refused close still appears in the log.
    m_log.push_back(m_strName + ":close");
    if (!m_bRefuseClose)
        CMDIChildWnd::OnClose();
}

void TestChildFrame::OnMDIActivate(bool bActivate, CMDIChildWnd* pActivate,
                                   CMDIChildWnd* pDeactivate) {
    CMDIChildWnd::OnMDIActivate(bActivate, pActivate, pDeactivate);
    // Logged after the base class has run, as the frame's name followed by "+" or "-".
    m_log.push_back(m_strName + (bActivate ? "+" : "-"));
}

const CmdMapEntry<TestMainFrame> TestMainFrame::s_commands[] = {
    {ID_TOOLS_HEXCALC, ID_TOOLS_HEXCALC, &TestMainFrame::OnToolsHexCalc, nullptr},
    {ID_TOOLS_BASECONV, ID_TOOLS_BASECONV, &TestMainFrame::OnToolsBaseConv, nullptr},
};

bool TestMainFrame::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) {
    // The active child, its view and the application come first; this frame's commands last.
    return CMDIFrameWnd::OnCmdMsg(nID, nCode, pCmdUI, bQueryOnly) ||
           DispatchCmdMap(this, s_commands, nID, nCode, pCmdUI, bQueryOnly);
}

int TestMainFrame::OnCreate() {
    if (CMDIFrameWnd::OnCreate() == -1)
        return -1;
    static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_FILESIZE, ID_INDICATOR_CAPS};
    // The && chain stops at the first failing step, so the rebar is never created around a toolbar
    // that failed to load. The 3 is the length of indicators.
    const bool bBars = m_wndToolBar.CreateEx(this) && m_wndToolBar.LoadToolBar(IDR_MAINFRAME) &&
                       m_wndReBar.Create(this) && m_wndReBar.AddBar(&m_wndToolBar) &&
                       m_wndStatusBar.Create(this) && m_wndStatusBar.SetIndicators(indicators, 3);
    return bBars ? 0 : -1;
}

void TestMainFrame::OnClose() {
    m_log.push_back("main:close");
    CMDIFrameWnd::OnClose();
}

const CmdMapEntry<TestApp> TestApp::s_commands[] = {
    {ID_FILE_OPEN, ID_FILE_OPEN, &TestApp::OnFileOpen, nullptr},
};

bool TestApp::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) {
    return DispatchCmdMap(this, s_commands, nID, nCode, pCmdUI, bQueryOnly) ||
           CWinApp::OnCmdMsg(nID, nCode, pCmdUI, bQueryOnly);
}

void PlatformTest::SetUp() {
    // The application points at the frame before LoadFrame runs, so the pointer is already set
    // while the frame is created.
    m_app.m_pMainWnd = &m_frame;
    ASSERT_TRUE(m_frame.LoadFrame(IDR_MAINFRAME));
    m_frame.ShowWindow(SW_SHOWNORMAL);
}

TestChildFrame* PlatformTest::OpenChild(const std::string& strName) {
    // The child shares m_log with the frames, so close and activation events from every window
    // land in one ordered list.
    CMDIChildWnd* pFrame = m_frame.CreateNewChild(
        [&] { return std::make_unique<TestChildFrame>(m_log, strName); }, IDR_BYTEFRAME);
    auto* pChild = dynamic_cast<TestChildFrame*>(pFrame);
    // Null when creation fails or when the created frame is not a TestChildFrame.
    if (pChild == nullptr)
        return nullptr;
    // Sizing the view to 200 x 100 and painting everything leaves nothing waiting to be painted
    // when the test begins.
    m_backend.ResizeView(pChild->m_wndView, 200, 100);
    m_backend.PaintAll();
    return pChild;
}
