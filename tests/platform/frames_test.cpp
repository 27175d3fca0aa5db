// The frames: child activation and its menus, closing now and later, the main frame's own
// commands and bars, and the message pane.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "platform/headless/headless_peers.h"
#include "res/resource.h"
#include "test_program.h"

namespace {

// With no child open, the fixture's main frame is registered and shows IDR_MAINFRAME; pane 0 holds
// the idle text in both the backend and the status bar object.
TEST_F(PlatformTest, MainFrameShowsItsMenuTitleBarsAndIdleText) {
    EXPECT_EQ(m_backend.GetMainFrame(), &m_frame);
    EXPECT_EQ(m_backend.GetMenuShown(), IDR_MAINFRAME);
    EXPECT_EQ(m_backend.GetMainCaption(), "Octopad");
    EXPECT_EQ(m_backend.GetPaneText(0), "Ready");
    EXPECT_EQ(m_frame.m_wndStatusBar.GetPaneText(0), "Ready");
    EXPECT_EQ(m_backend.GetMainPeer()->GetToolBar(), IDR_MAINFRAME);
}

// A new child takes the application title, becomes active, switches the menu to IDR_BYTEFRAME and
// focuses its view; its activation logs "A+".
TEST_F(PlatformTest, NewChildIsTitledActivatedAndFocused) {
    TestChildFrame* pA = OpenChild("A");
    ASSERT_NE(pA, nullptr);
    EXPECT_EQ(pA->GetTitle(), "Octopad");
    EXPECT_EQ(pA->GetWindowText(), "Octopad");
    EXPECT_EQ(m_frame.MDIGetActive(), pA);
    EXPECT_EQ(m_backend.GetMenuShown(), IDR_BYTEFRAME);
    EXPECT_EQ(pA->GetActiveView(), &pA->m_wndView);
    EXPECT_TRUE(pA->m_wndView.HasFocus());
    EXPECT_EQ(m_log, EventLog{"A+"});
}

// Each OpenChild deactivates the previous child, so the log runs "A+", "A-", "B+" and on. Closing
// the active A falls back to C, the child active most recently before it, not B; closing an
// inactive child activates nobody, and closing the last restores the main menu.
TEST_F(PlatformTest, ClosingTheActiveChildActivatesThePreviouslyActiveOne) {
    TestChildFrame* pA = OpenChild("A");
    TestChildFrame* pB = OpenChild("B");
    TestChildFrame* pC = OpenChild("C");
    ASSERT_TRUE(pA && pB && pC);
    pA->MDIActivate();  // activation order now B, C, A
    pA->MDIActivate();  // already active: nothing happens
    EXPECT_EQ(m_log, (EventLog{"A+", "A-", "B+", "B-", "C+", "C-", "A+"}));
    m_log.clear();

    pA->SendClose();
    EXPECT_EQ(m_frame.MDIGetActive(), pC);
    EXPECT_TRUE(pC->m_wndView.HasFocus());
    // A closed frame leaves the child list at once, although it is freed only by posted work.
    EXPECT_EQ(m_frame.GetChildFrames(), (std::vector<CMDIChildWnd*>{pB, pC}));
    pB->SendClose();  // not active: nobody is activated
    EXPECT_EQ(m_frame.MDIGetActive(), pC);
    EXPECT_EQ(m_backend.GetMenuShown(), IDR_BYTEFRAME);
    pC->SendClose();
    EXPECT_EQ(m_frame.MDIGetActive(), nullptr);
    EXPECT_EQ(m_backend.GetMenuShown(), IDR_MAINFRAME);
    EXPECT_EQ(m_log, (EventLog{"A:close", "A-", "C+", "B:close", "C:close", "C-"}));

    m_backend.RunPending();  // frees the closed frames
    EXPECT_TRUE(m_frame.GetChildFrames().empty());
}

// PostClose only queues the close, so the frame stays a child until RunPending runs the queue.
TEST_F(PlatformTest, PostedCloseRunsAfterTheCurrentCommand) {
    TestChildFrame* pA = OpenChild("A");
    ASSERT_NE(pA, nullptr);
    pA->PostClose();
    EXPECT_TRUE(m_frame.IsChildFrame(pA));
    m_backend.RunPending();
    EXPECT_FALSE(m_frame.IsChildFrame(pA));
    EXPECT_EQ(m_log, (EventLog{"A+", "A:close", "A-"}));
}

// Only the first posted close of A does anything; B, destroyed directly, is gone before its posted
// close runs, so the log after clearing holds A's entries alone and the child list ends empty.
TEST_F(PlatformTest, PostedCloseIsHarmlessOnceTheFrameIsGone) {
    TestChildFrame* pA = OpenChild("A");
    TestChildFrame* pB = OpenChild("B");
    ASSERT_TRUE(pA && pB);
    pA->PostClose();
    pA->PostClose();  // the second one finds the frame already closed
    pB->DestroyWindow();
    pB->PostClose();  // queued behind the collection that frees B
    m_log.clear();

    m_backend.RunPending();
    EXPECT_EQ(m_log, (EventLog{"A:close", "A-"}));
    EXPECT_TRUE(m_frame.GetChildFrames().empty());
}

// With m_bRefuseClose set the close request is turned down, so the frame stays active and its view
// stays created.
TEST_F(PlatformTest, RefusedCloseKeepsTheFrame) {
    TestChildFrame* pA = OpenChild("A");
    ASSERT_NE(pA, nullptr);
    pA->m_bRefuseClose = true;
    pA->PostClose();
    m_backend.RunPending();
    EXPECT_EQ(m_frame.MDIGetActive(), pA);
    EXPECT_TRUE(pA->m_wndView.IsWindowCreated());
}

// Exit closes the main frame first and never asks the children; each view is destroyed exactly
// once, the main frame is unregistered and the backend quits with code 0. The final RunPending
// runs queued work after all windows are gone.
TEST_F(PlatformTest, ExitClosesTheMainFrameWithoutAskingTheChildren) {
    TestChildFrame* pA = OpenChild("A");
    TestChildFrame* pB = OpenChild("B");
    ASSERT_TRUE(pA && pB);
    m_log.clear();

    EXPECT_TRUE(m_backend.SendCommand(ID_APP_EXIT));
    EXPECT_EQ(m_log.front(), "main:close");
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "A:close"), 0);
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "B:close"), 0);
    EXPECT_EQ(pA->m_wndView.m_nDestroys, 1);
    EXPECT_EQ(pB->m_wndView.m_nDestroys, 1);
    EXPECT_FALSE(m_frame.IsWindowCreated());
    EXPECT_TRUE(m_frame.GetChildFrames().empty());
    EXPECT_EQ(m_backend.GetMainFrame(), nullptr);
    EXPECT_TRUE(m_backend.IsQuit());
    EXPECT_EQ(m_backend.GetExitCode(), 0);
    m_backend.RunPending();
}

// One bar row; the same ID serves as the bar's ID and the command that toggles it.
struct BarCase {
    const char* szName;
    UINT nCommand;
};

class ControlBarTest : public PlatformTest, public ::testing::WithParamInterface<BarCase> {};

// The bar starts visible with its command checked; each send flips both the visibility and the
// check mark.
TEST_P(ControlBarTest, ViewCommandTogglesTheBarAndItsCheckMark) {
    const UINT nID = GetParam().nCommand;  // the bar's id equals its command's
    HeadlessMainFramePeer* pPeer = m_backend.GetMainPeer();
    ASSERT_TRUE(pPeer->IsControlBarVisible(nID));
    EXPECT_EQ(QueryCommandState(m_frame, nID).nCheck, 1);

    EXPECT_TRUE(m_backend.SendCommand(nID));
    EXPECT_FALSE(pPeer->IsControlBarVisible(nID));
    EXPECT_EQ(QueryCommandState(m_frame, nID).nCheck, 0);

    EXPECT_TRUE(m_backend.SendCommand(nID));
    EXPECT_TRUE(pPeer->IsControlBarVisible(nID));
}

INSTANTIATE_TEST_SUITE_P(Platform, ControlBarTest,
                         ::testing::Values(BarCase{"Toolbar", ID_VIEW_TOOLBAR},
                                           BarCase{"StatusBar", ID_VIEW_STATUS_BAR}),
                         CaseName());

// The main frame peer counts each arrangement, so two tile commands give 2 while cascade and
// arrange give 1 each.
TEST_F(PlatformTest, WindowCommandsArrangeTheChildren) {
    ASSERT_NE(OpenChild("A"), nullptr);
    HeadlessMainFramePeer* pPeer = m_backend.GetMainPeer();
    EXPECT_TRUE(m_backend.SendCommand(ID_WINDOW_CASCADE));
    EXPECT_TRUE(m_backend.SendCommand(ID_WINDOW_TILE_HORZ));
    EXPECT_TRUE(m_backend.SendCommand(ID_WINDOW_TILE_HORZ));
    EXPECT_TRUE(m_backend.SendCommand(ID_WINDOW_ARRANGE));
    EXPECT_EQ(pPeer->m_nCascades, 1);
    EXPECT_EQ(pPeer->m_nTiles, 2);
    EXPECT_EQ(pPeer->m_nArranges, 1);
}

// AfxSetMessageString writes pane 0, but while RunModal runs the text is dropped from both the
// backend and the status bar; once the modal run ends it is shown again.
TEST_F(PlatformTest, MessageStringIsDroppedWhileADialogIsUp) {
    AfxSetMessageString("Offset: 00000010");
    EXPECT_EQ(m_backend.GetPaneText(0), "Offset: 00000010");

    m_backend.RunModal([] { AfxSetMessageString("Offset: 00000020"); });
    EXPECT_EQ(m_backend.GetPaneText(0), "Offset: 00000010");
    EXPECT_EQ(m_frame.m_wndStatusBar.GetPaneText(0), "Offset: 00000010");

    AfxSetMessageString("Offset: 00000030");
    EXPECT_EQ(m_frame.m_wndStatusBar.GetPaneText(0), "Offset: 00000030");
}

// The status bar has one pane per indicator; pane 1 starts as 39 blanks and pane 2 as "CAP". An
// index equal to the count is out of range and SetPaneText returns false, while a valid index
// reaches the backend.
TEST_F(PlatformTest, StatusPanesStartWithTheirIndicatorText) {
    const CStatusBar& bar = m_frame.m_wndStatusBar;
    const int nPanes = static_cast<int>(std::size(TestMainFrame::s_indicators));
    ASSERT_EQ(bar.GetCount(), nPanes);
    EXPECT_EQ(bar.GetPaneText(1), std::string(39, ' '));
    EXPECT_EQ(bar.GetPaneText(2), "CAP");
    EXPECT_EQ(m_backend.GetPaneText(2), "CAP");

    EXPECT_FALSE(m_frame.m_wndStatusBar.SetPaneText(nPanes, "no such pane"));
    EXPECT_TRUE(m_frame.m_wndStatusBar.SetPaneText(1, "File size: 00000400h"));
    EXPECT_EQ(m_backend.GetPaneText(1), "File size: 00000400h");
}

// ShowWindow replaces the placement's showCmd with its own, here minimised, and leaves
// rcNormalPosition untouched.
TEST_F(PlatformTest, ShowWindowDecidesThePlacementsShowState) {
    WINDOWPLACEMENT wp;
    wp.rcNormalPosition = {10, 10, 800, 500};
    wp.showCmd = SW_SHOWMAXIMIZED;
    m_frame.SetWindowPlacement(wp);
    m_frame.ShowWindow(SW_SHOWMINIMIZED);
    const WINDOWPLACEMENT got = m_frame.GetWindowPlacement();
    EXPECT_EQ(got.showCmd, SW_SHOWMINIMIZED);
    EXPECT_EQ(got.rcNormalPosition, (CRect{10, 10, 800, 500}));
}

}  // namespace
