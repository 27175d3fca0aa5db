// Undo and redo of typed bytes: depth, alternation, caret placement and pending changes.

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "res/resource.h"
#include "temp_dir.h"
#include "view_host.h"

namespace {

// The file is filled with '.'. Shown reads the byte on disk, then overlays pending changes, giving
// the byte as the view presents it.
class UndoRedo : public testing::Test {
  protected:
    void Open(std::size_t nBytes, int nRows = 4) {
        ASSERT_TRUE(WriteWholeFile(m_dir.File("f"), std::vector<std::uint8_t>(nBytes, '.')));
        m_pFrame = m_host.Open(m_dir.File("f"), nRows);
        ASSERT_NE(m_pFrame, nullptr);
        m_host.m_backend.SendKey(VK_TAB);  // type characters
    }
    CByteView& View() { return m_pFrame->m_wndView; }
    std::uint8_t Shown(FileOffset nOffset) {
        std::uint8_t byte = 0;
        View().m_file.ReadAt(nOffset, &byte, 1);
        View().m_pChanges->Overlay(&byte, nOffset, 1);
        return byte;
    }
    bool Enabled(UINT id) { return QueryCommandState(m_host.m_frame, id).bEnabled; }
    bool Send(UINT id) { return m_host.m_backend.SendCommand(id); }
    TempDir m_dir;
    ViewHost m_host;
    HostChildFrame* m_pFrame = nullptr;
};

// Typing 101 bytes fills the 100-deep undo stack and drops the oldest record, offset 0. After 100
// undos the caret sits on offset 1, the oldest undone edit, and all 100 records move to redo.
TEST_F(UndoRedo, AHundredDeepTheOldestEditIsLost) {
    Open(200);
    for (int i = 0; i < 101; ++i)
        m_host.m_backend.SendChar(U'a' + static_cast<char32_t>(i % 26));
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(Send(ID_EDIT_UNDO)) << i;
    EXPECT_FALSE(Enabled(ID_EDIT_UNDO));
    EXPECT_FALSE(Send(ID_EDIT_UNDO));
    EXPECT_EQ(Shown(0), 'a');  // the first typed byte stays changed
    for (FileOffset i = 1; i <= 100; ++i)
        ASSERT_EQ(Shown(i), '.') << i;
    EXPECT_EQ(View().m_nCaret, 1u);
    EXPECT_TRUE(Enabled(ID_FILE_SAVE));  // undone bytes are pending again
    EXPECT_EQ(View().m_redo.Count(), 100u);
}

// The caret starts on 1 and typing moves it to 2. Each undo puts it back on the edited byte, and
// each redo after it.
TEST_F(UndoRedo, UndoAndRedoAlternateOverOneRecord) {
    Open(40);
    m_host.m_backend.SendKey(VK_RIGHT);
    m_host.m_backend.SendChar(U'X');
    ASSERT_EQ(View().m_nCaret, 2u);
    for (int round = 0; round < 3; ++round) {
        Send(ID_EDIT_UNDO);
        EXPECT_EQ(Shown(1), '.');
        EXPECT_EQ(View().m_nCaret, 1u);
        EXPECT_TRUE(Enabled(ID_EDIT_REDO));
        Send(ID_EDIT_REDO);
        EXPECT_EQ(Shown(1), 'X');
        EXPECT_EQ(View().m_nCaret, 2u);
        EXPECT_FALSE(Enabled(ID_EDIT_REDO));
    }
}

// The caret cannot move past the last byte, so redo leaves it on offset 2 rather than 3.
TEST_F(UndoRedo, RedoOfTheLastByteLeavesTheCaretOnIt) {
    Open(3);
    m_host.m_backend.SendKey(VK_END, MOD_CONTROL);
    m_host.m_backend.SendChar(U'Z');
    Send(ID_EDIT_UNDO);
    Send(ID_EDIT_REDO);
    EXPECT_EQ(View().m_nCaret, 2u);
    EXPECT_EQ(Shown(2), 'Z');
}

// Undo after a save restores the original byte as a new pending change, and the second save writes
// it back.
TEST_F(UndoRedo, UndoAfterSaveMakesTheOldByteOneMoreChange) {
    Open(8);
    m_host.m_backend.SendChar(U'Q');
    Send(ID_FILE_SAVE);
    EXPECT_FALSE(Enabled(ID_FILE_SAVE));
    Send(ID_EDIT_UNDO);
    EXPECT_TRUE(Enabled(ID_FILE_SAVE));
    Send(ID_FILE_SAVE);
    EXPECT_EQ(ReadWholeFile(m_dir.File("f")), std::vector<std::uint8_t>(8, '.'));
}

// The edit at 0 is far above the view, which shows the end; undo scrolls back to the top so the
// restored byte and the caret are on screen.
TEST_F(UndoRedo, UndoScrollsAnEditBackIntoView) {
    Open(4096, 4);
    m_host.m_backend.SendChar(U'A');
    m_host.Paint(View());
    View().OnVScroll(SB_THUMBTRACK, SCROLL_RANGE);
    ASSERT_GT(View().m_nTop, 0u);
    Send(ID_EDIT_UNDO);
    EXPECT_EQ(View().m_nTop, 0u);
    EXPECT_EQ(View().m_pWindow[0], '.');
    EXPECT_TRUE(GetCaretState().IsVisible());
}

// Typing after an undo leaves the redo stack intact, so redo writes 'A' over the newer 'B'.
TEST_F(UndoRedo, ANewEditKeepsTheRedoStack) {
    Open(8);
    m_host.m_backend.SendChar(U'A');
    Send(ID_EDIT_UNDO);
    m_host.m_backend.SendChar(U'B');
    EXPECT_TRUE(Enabled(ID_EDIT_REDO));
    Send(ID_EDIT_REDO);  // writes the undone edit again over what is there now
    EXPECT_EQ(Shown(0), 'A');
}

}  // namespace
