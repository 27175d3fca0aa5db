// "Save changes?" when a child frame closes and when the program exits.

#include <gtest/gtest.h>

#include "app_host.h"
#include "res/resource.h"
#include "temp_dir.h"

namespace {

// m_dir is declared before m_host, and members are destroyed in reverse order, so the program
// shuts down before the temporary directory is removed.
class Closing : public testing::Test {
  protected:
    // The new view's character column gets ch at its caret, which these tests find at offset 0.
    // 'X' turns the file into kChanged once saved, while '0' repeats the byte already there and
    // leaves nothing pending.
    CChildFrame* OpenChanged(const std::string& name, char32_t ch) {
        const std::string path = m_dir.File(name);
        EXPECT_TRUE(WriteWholeFile(path, {'0', '0', '0', '0'}));
        CChildFrame* pFrame = m_host.m_app.OpenInNewChild(path);
        EXPECT_NE(pFrame, nullptr);
        m_host.m_backend.ResizeView(pFrame->m_wndView, 800, 320);
        pFrame->m_wndView.m_bInTextColumn = true;
        m_host.m_backend.SendChar(ch);
        return pFrame;
    }
    std::vector<std::uint8_t> Disk(const std::string& name) {
        return ReadWholeFile(m_dir.File(name));
    }
    // Counts only save questions with exactly this text and box type; adding the bool counts 0 or
    // 1. The backend keeps every box shown since Start, so the total grows through a test.
    std::size_t Questions() {
        std::size_t n = 0;
        for (const MessageBoxRequest& box : m_host.m_backend.GetShownBoxes()) {
            n += box.strText == "Save changes?" && box.nType == (MB_YESNOCANCEL | MB_ICONQUESTION);
        }
        return n;
    }
    // ASSERT_TRUE in SetUp stops the test before its body when InitInstance fails.
    void SetUp() override { ASSERT_TRUE(m_host.Start()); }
    TempDir m_dir;
    AppHost m_host;
};

const std::vector<std::uint8_t> kUnchanged = {'0', '0', '0', '0'};
const std::vector<std::uint8_t> kChanged = {'X', '0', '0', '0'};

TEST_F(Closing, ChildFrameCloseAsksAndTakesEachAnswer) {
    CChildFrame* pFrame = OpenChanged("a", U'X');
    // Cancel leaves the frame active with its change, and the size pane still reads 4 bytes as
    // eight hex digits, 00000004h.
    m_host.m_backend.QueueMessageBoxAnswer(IDCANCEL);
    m_host.m_backend.SendCommand(ID_FILE_CLOSE);
    EXPECT_EQ(m_host.ActiveChild(), pFrame);
    EXPECT_TRUE(pFrame->m_wndView.HasPendingChanges());
    EXPECT_EQ(m_host.Pane(1), "File size: 00000004h");

    m_host.m_backend.QueueMessageBoxAnswer(IDYES);
    pFrame->SendClose();  // the close box takes the same path
    m_host.Idle();
    EXPECT_EQ(m_host.ActiveChild(), nullptr);
    EXPECT_EQ(Disk("a"), kChanged);
    // One question from the Cancel, and one from the Yes that saved a.
    EXPECT_EQ(Questions(), 2u);

    OpenChanged("b", U'X');
    // No closes b without writing it, so the disk keeps its four '0' bytes.
    m_host.m_backend.QueueMessageBoxAnswer(IDNO);
    m_host.m_backend.SendCommand(ID_FILE_CLOSE);
    m_host.Idle();
    EXPECT_EQ(m_host.ActiveChild(), nullptr);
    EXPECT_EQ(Disk("b"), kUnchanged);
}

TEST_F(Closing, ChildFrameWithoutChangesClosesWithoutAQuestion) {
    CChildFrame* pFrame = OpenChanged("a", U'0');  // typing the byte that is there changes nothing
    ASSERT_FALSE(pFrame->m_wndView.HasPendingChanges());
    m_host.m_backend.SendCommand(ID_FILE_CLOSE);
    m_host.Idle();
    EXPECT_EQ(m_host.ActiveChild(), nullptr);
    EXPECT_EQ(Questions(), 0u);
}

TEST_F(Closing, ExitAsksForEachChangedFrameInTurnAndCancelKeepsEverything) {
    CChildFrame* pA = OpenChanged("a", U'X');
    OpenChanged("b", U'X');
    // Answers are taken in order: a is asked first and saved, then Cancel on b stops the exit, so
    // nothing quits and both frames stay open.
    m_host.m_backend.QueueMessageBoxAnswer(IDYES);
    m_host.m_backend.QueueMessageBoxAnswer(IDCANCEL);
    m_host.m_backend.SendCommand(ID_APP_EXIT);
    EXPECT_FALSE(m_host.m_backend.IsQuit());
    EXPECT_EQ(Questions(), 2u);
    EXPECT_EQ(Disk("a"), kChanged);
    EXPECT_EQ(Disk("b"), kUnchanged);
    EXPECT_NE(m_host.ActiveChild(), pA);  // the frame asked about last is the one shown
    EXPECT_EQ(m_host.MainFrame().GetChildFrames().size(), 2u);
    EXPECT_TRUE(m_host.ActiveChild()->m_wndView.HasPendingChanges());

    // a has no changes left, so closing the main window asks only about b; No quits without
    // writing it, and that is the third question.
    m_host.m_backend.QueueMessageBoxAnswer(IDNO);
    m_host.MainFrame().SendClose();  // the close box of the main window
    EXPECT_TRUE(m_host.m_backend.IsQuit());
    EXPECT_EQ(Disk("b"), kUnchanged);
    EXPECT_EQ(Questions(), 3u);
}

TEST_F(Closing, TruncateShowsTheNewSizeInTheStatusBar) {
    const std::string path = m_dir.File("t");
    ASSERT_TRUE(WriteWholeFile(path, std::vector<std::uint8_t>(0x300)));
    CChildFrame* pFrame = m_host.m_app.OpenInNewChild(path);
    ASSERT_NE(pFrame, nullptr);
    // Truncating at caret 0xFF keeps offsets 0 through 0xFF, so the 0x300 zero bytes become 0x100,
    // shown as 00000100h.
    pFrame->m_wndView.m_nCaret = 0xFF;
    m_host.m_backend.QueueMessageBoxAnswer(IDYES);
    m_host.m_backend.SendCommand(ID_EDIT_TRUNCATE);
    EXPECT_EQ(m_host.Pane(1), "File size: 00000100h");
}

// The caption names the active file, and the program alone once the last file is closed.
TEST_F(Closing, CaptionFollowsTheActiveFileAndClearsWithTheLast) {
    ASSERT_TRUE(WriteWholeFile(m_dir.File("a"), kUnchanged));
    ASSERT_TRUE(WriteWholeFile(m_dir.File("b"), kUnchanged));
    CChildFrame* pFirst = m_host.m_app.OpenInNewChild(m_dir.File("a"));
    m_host.m_app.OpenInNewChild(m_dir.File("b"));
    // The caption is the program name, " - " and the active file's path; closing b makes a active
    // again.
    EXPECT_EQ(m_host.m_backend.GetMainCaption(), "Octopad - " + m_dir.File("b"));
    m_host.m_backend.SendCommand(ID_FILE_CLOSE);
    m_host.Idle();
    ASSERT_EQ(m_host.ActiveChild(), pFirst);
    EXPECT_EQ(m_host.m_backend.GetMainCaption(), "Octopad - " + m_dir.File("a"));
    m_host.m_backend.SendCommand(ID_FILE_CLOSE);
    m_host.Idle();
    EXPECT_EQ(m_host.ActiveChild(), nullptr);
    EXPECT_EQ(m_host.m_backend.GetMainCaption(), "Octopad");
}

}  // namespace
