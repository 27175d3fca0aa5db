// Start-up, settings, opening files, the status panes and the frames' menus.

#include <gtest/gtest.h>

#include "app_host.h"
#include "platform/keys.h"
#include "res/resource.h"
#include "temp_dir.h"

namespace {

// With no stored settings the main window takes a fixed rectangle, opens maximised, shows the main
// menu and has no child frame.
TEST(Startup, WithoutSettingsThePlacementTakesItsDefaults) {
    AppHost host;
    ASSERT_TRUE(host.Start());
    const WINDOWPLACEMENT wp = host.MainFrame().GetWindowPlacement();
    EXPECT_EQ(wp.rcNormalPosition, (CRect{10, 10, 800, 500}));
    EXPECT_EQ(wp.showCmd, SW_SHOWMAXIMIZED);
    EXPECT_EQ(host.m_backend.GetMenuShown(), IDR_MAINFRAME);
    EXPECT_EQ(host.MainFrame().MDIGetActive(), nullptr);
    EXPECT_TRUE(host.m_backend.GetShownBoxes().empty());
}

TEST(Startup, ClosingTheMainWindowStoresThePlacementForTheNextStart) {
    AppHost first;
    ASSERT_TRUE(first.Start());
    WINDOWPLACEMENT wp;
    wp.rcNormalPosition = {20, 30, 640, 480};
    wp.showCmd = SW_SHOWMINIMIZED;
    first.MainFrame().SetWindowPlacement(wp);
    first.MainFrame().ShowWindow(SW_SHOWMINIMIZED);
    first.MainFrame().SendClose();
    EXPECT_TRUE(first.m_backend.IsQuit());
    const auto& settings = first.m_backend.GetSettings();
    // The stored keys all begin with this prefix, followed by the field's name.
    const std::string prefix = "Corvanel Applications/Octopad/Settings/";
    EXPECT_EQ(settings.at(prefix + "left"), 20);
    EXPECT_EQ(settings.at(prefix + "top"), 30);
    EXPECT_EQ(settings.at(prefix + "right"), 640);
    EXPECT_EQ(settings.at(prefix + "bottom"), 480);
    EXPECT_EQ(settings.at(prefix + "showCmd"), SW_SHOWMINIMIZED);

    AppHost second;
    // Each stored key is copied into the second host's settings with the prefix cut off, so a key
    // ending in "left" is written as "left" in section "Settings".
    for (const auto& [key, value] : settings) {
        const std::string section = "Settings";
        second.m_backend.SetSettingsPath("Corvanel Applications", "Octopad");
        second.m_backend.WriteProfileInt(section, key.substr(prefix.size()), value);
    }
    ASSERT_TRUE(second.Start());
    const WINDOWPLACEMENT back = second.MainFrame().GetWindowPlacement();
    EXPECT_EQ(back.rcNormalPosition, (CRect{20, 30, 640, 480}));
    EXPECT_EQ(back.showCmd, SW_SHOWMINIMIZED);
}

// The file has 0x1234 bytes, so pane 1 shows that length in 8 hex digits followed by h, and pane 0
// the caret at offset 0.
TEST(Startup, CommandLineFileOpensIntoAChildFrame) {
    TempDir dir;
    const std::string path = dir.File("data.bin");
    ASSERT_TRUE(WriteWholeFile(path, std::vector<std::uint8_t>(0x1234, 7)));
    AppHost host;
    ASSERT_TRUE(host.Start({path}));
    host.Idle();
    CChildFrame* pChild = host.ActiveChild();
    ASSERT_NE(pChild, nullptr);
    EXPECT_EQ(pChild->GetWindowText(), path);
    EXPECT_EQ(host.MainFrame().GetWindowText(), "Octopad - " + path);
    EXPECT_EQ(host.Pane(1), "File size: 00001234h");
    EXPECT_EQ(host.Pane(0), "Offset: 00000000");
    // With a child frame open, the frame's own menu replaces the main one.
    EXPECT_EQ(host.m_backend.GetMenuShown(), IDR_BYTEFRAME);
    EXPECT_TRUE(host.m_backend.GetShownBoxes().empty());
}

TEST(Startup, UnreadableCommandLinePathsAreIgnoredSilently) {
    TempDir dir;
    // A missing file and a folder are both passed over with no frame and no box.
    for (const std::string& path : {dir.File("missing"), dir.Path()}) {
        AppHost host;
        ASSERT_TRUE(host.Start({path}));
        host.Idle();
        EXPECT_EQ(host.ActiveChild(), nullptr) << path;
        EXPECT_TRUE(host.m_backend.GetShownBoxes().empty()) << path;
    }
}

/// The paths of the open child frames, oldest first.
std::vector<std::string> OpenPaths(AppHost& host) {
    std::vector<std::string> paths;
    for (CMDIChildWnd* pChild : host.MainFrame().GetChildFrames())
        paths.push_back(pChild->GetWindowText());
    return paths;
}

// Several files, on the command line or dropped on the window, each open in a frame of its own,
// in order; a path that cannot be read is passed over as on the command line, without a word.
TEST(Startup, EveryReadableFileOfTheCommandLineOrADropOpensInItsOwnFrame) {
    TempDir dir;
    for (const char* name : {"a", "b", "c"})
        ASSERT_TRUE(WriteWholeFile(dir.File(name), {1, 2, 3}));
    // The missing path in the middle is skipped; a and b still open in that order.
    const std::vector<std::string> given = {dir.File("a"), dir.File("missing"), dir.File("b")};

    const std::vector<std::string> opened = {dir.File("a"), dir.File("b")};
    {
        AppHost started;
        ASSERT_TRUE(started.Start(given));
        started.Idle();
        EXPECT_EQ(OpenPaths(started), opened);
        // The main title follows the last frame opened, b.
        EXPECT_EQ(started.MainFrame().GetWindowText(), "Octopad - " + dir.File("b"));
        EXPECT_TRUE(started.m_backend.GetShownBoxes().empty());
    }
    AppHost dropped;
    ASSERT_TRUE(dropped.Start());
    dropped.m_backend.DropFiles(given);
    dropped.Idle();
    EXPECT_EQ(OpenPaths(dropped), opened);
    // A later drop adds c to the two frames already open and makes it the active one.
    dropped.m_backend.DropFiles({dir.File("c")});
    dropped.Idle();
    EXPECT_EQ(OpenPaths(dropped).size(), 3u);
    EXPECT_EQ(dropped.ActiveChild()->GetWindowText(), dir.File("c"));
    EXPECT_TRUE(dropped.m_backend.GetShownBoxes().empty());
}

TEST(FileOpen, ChosenFileOpensAndACancelledDialogDoesNothing) {
    TempDir dir;
    const std::string path = dir.File("x");
    ASSERT_TRUE(WriteWholeFile(path, {1, 2}));
    AppHost host;
    ASSERT_TRUE(host.Start());
    // No name stands for a cancelled dialog: the command is still handled, and no frame opens.
    host.m_backend.QueueOpenFileName(std::nullopt);
    EXPECT_TRUE(host.m_backend.SendCommand(ID_FILE_OPEN));
    EXPECT_EQ(host.ActiveChild(), nullptr);
    host.m_backend.QueueOpenFileName(path);
    host.m_backend.SendCommand(ID_FILE_OPEN);
    host.m_backend.QueueOpenFileName(path);  // the same file twice: two frames
    host.m_backend.SendCommand(ID_FILE_OPEN);
    EXPECT_EQ(host.MainFrame().GetChildFrames().size(), 2u);
}

// A folder cannot be opened as a file: one box is shown, the frame made for it is removed, and the
// title and menu stay as they were without a file.
TEST(FileOpen, AFileThatCannotOpenLeavesNoFrameBehind) {
    TempDir dir;
    AppHost host;
    ASSERT_TRUE(host.Start());
    host.m_backend.QueueOpenFileName(dir.Path());
    host.m_backend.SendCommand(ID_FILE_OPEN);
    host.Idle();
    EXPECT_TRUE(host.MainFrame().GetChildFrames().empty());
    ASSERT_EQ(host.m_backend.GetShownBoxes().size(), 1u);
    EXPECT_EQ(host.m_backend.GetShownBoxes()[0].strText, "Open file eror");
    EXPECT_EQ(host.MainFrame().GetWindowText(), "Octopad");
    EXPECT_EQ(host.m_backend.GetMenuShown(), IDR_MAINFRAME);
}

// The panes show the active frame's length and caret: b's caret at 0x42 shows as 00000042.
TEST(Frames, SwitchingAndClosingKeepThePanesInStep) {
    TempDir dir;
    ASSERT_TRUE(WriteWholeFile(dir.File("a"), std::vector<std::uint8_t>(0x10)));
    ASSERT_TRUE(WriteWholeFile(dir.File("b"), std::vector<std::uint8_t>(0x200)));
    AppHost host;
    ASSERT_TRUE(host.Start({dir.File("a")}));
    CChildFrame* pA = host.ActiveChild();
    CChildFrame* pB = host.m_app.OpenInNewChild(dir.File("b"));
    ASSERT_NE(pB, nullptr);
    host.m_backend.ResizeView(pB->m_wndView, 800, 320);
    pB->m_wndView.m_nCaret = 0x42;
    pA->MDIActivate();
    EXPECT_EQ(host.Pane(1), "File size: 00000010h");
    EXPECT_EQ(host.Pane(0), "Offset: 00000000");
    pB->MDIActivate();
    EXPECT_EQ(host.Pane(1), "File size: 00000200h");
    EXPECT_EQ(host.Pane(0), "Offset: 00000042");

    // Closing b makes a active again, and the panes follow it.
    host.m_backend.SendCommand(ID_FILE_CLOSE);  // closes b; a becomes active again
    host.Idle();
    EXPECT_EQ(host.ActiveChild(), pA);
    EXPECT_EQ(host.Pane(1), "File size: 00000010h");
    // With the last frame closed, both panes are emptied and the main menu comes back.
    pA->SendClose();
    host.Idle();
    EXPECT_EQ(host.Pane(0), "");
    EXPECT_EQ(host.Pane(1), "");
    EXPECT_EQ(host.m_backend.GetMenuShown(), IDR_MAINFRAME);
}

TEST(Commands, ViewCommandsNeedAFileAndMarkTheCurrentMode) {
    TempDir dir;
    ASSERT_TRUE(WriteWholeFile(dir.File("a"), std::vector<std::uint8_t>(0x40)));
    AppHost host;
    ASSERT_TRUE(host.Start());
    // Without a file, the commands that work on one are disabled, while those of the program
    // itself stay enabled.
    for (UINT id : {ID_VIEW_HEX, ID_VIEW_TEXT, ID_FILE_CLOSE, ID_EDIT_TRUNCATE}) {
        EXPECT_FALSE(QueryCommandState(host.MainFrame(), id).bEnabled) << id;
    }
    for (UINT id : {ID_FILE_OPEN, ID_APP_EXIT, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}) {
        EXPECT_TRUE(QueryCommandState(host.MainFrame(), id).bEnabled) << id;
    }
    host.m_backend.SendKey('H', MOD_CONTROL);  // nothing to switch

    host.m_app.OpenInNewChild(dir.File("a"));
    // Ctrl+D switches the open view to decimal; the four mode commands act as radio items, and
    // only the current one is checked.
    host.m_backend.SendKey('D', MOD_CONTROL);
    EXPECT_EQ(host.ActiveChild()->m_wndView.m_nMode, MODE_DEC);
    for (UINT id : {ID_VIEW_HEX, ID_VIEW_DEC, ID_VIEW_BIN, ID_VIEW_TEXT}) {
        const CommandState state = QueryCommandState(host.MainFrame(), id);
        EXPECT_TRUE(state.bEnabled) << id;
        EXPECT_TRUE(state.bRadio) << id;
        EXPECT_EQ(state.nCheck, id == ID_VIEW_DEC ? 1 : 0) << id;
    }
    // Cut, New and the pane keys have no handler anywhere.
    for (UINT id : {ID_EDIT_CUT, ID_FILE_NEW, ID_NEXT_PANE}) {
        EXPECT_FALSE(QueryCommandState(host.MainFrame(), id).bEnabled) << id;
    }
}

}  // namespace
