// Caret moves by key, with their clamps and refusals, and typing over bytes.

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "res/resource.h"
#include "temp_dir.h"
#include "view_host.h"

namespace {

// One key press: nStart is where the caret starts, and nExpected is where it must end up.
struct MoveCase {
    const char* name;
    FileOffset nStart;
    UINT nKey;
    UINT nModifiers;
    FileOffset nExpected;
    bool bDigitReset;  // a move sets the digit back to 1; refusals and Ctrl jumps keep it
};

// 100 bytes in hex rows of 16, three rows shown: a page is 48 bytes.
class KeyMoves : public testing::TestWithParam<MoveCase> {};

// Each case opens a fresh 100-byte file with three rows shown, scrolls the start into view and
// sets the digit to 2, so the test can tell whether the key reset it.
TEST_P(KeyMoves, MoveTheCaretOrRefuse) {
    const MoveCase& c = GetParam();
    TempDir dir;
    ASSERT_TRUE(WriteWholeFile(dir.File("f"), std::vector<std::uint8_t>(100)));
    ViewHost host;
    HostChildFrame* pFrame = host.Open(dir.File("f"), 3);
    ASSERT_NE(pFrame, nullptr);
    CByteView& view = pFrame->m_wndView;
    view.m_nCaret = c.nStart;
    view.EnsureVisible(c.nStart);
    view.m_nDigit = 2;
    host.m_backend.SendKey(c.nKey, c.nModifiers);
    EXPECT_EQ(view.m_nCaret, c.nExpected);
    EXPECT_EQ(view.m_nDigit, c.bDigitReset ? 1 : 2);
    // Whether the caret moved or not, it must stay within the 48 bytes shown from m_nTop.
    EXPECT_GE(view.m_nCaret, view.m_nTop);  // the caret's row is on screen
    EXPECT_LT(view.m_nCaret, view.m_nTop + 48);
}

// With 16-byte rows, Down from 5 gives 21 and Up from 20 gives 4, and a page is 48, so PageDown
// from 10 gives 58. PageDown from 60 would reach 108 and is clamped to 99, and PageUp from 30 is
// clamped to 0. Down from 90, though, is refused, because 106 has no byte. Home without Ctrl does
// nothing, while Shift+Right still moves.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMoves,
    testing::Values(MoveCase{"LeftAtZero", 0, VK_LEFT, 0, 0, false},
                    MoveCase{"Left", 5, VK_LEFT, 0, 4, true},
                    MoveCase{"UpInFirstRow", 15, VK_UP, 0, 15, false},
                    MoveCase{"Up", 20, VK_UP, 0, 4, true},
                    MoveCase{"RightAtLastByte", 99, VK_RIGHT, 0, 99, false},
                    MoveCase{"Right", 5, VK_RIGHT, MOD_SHIFT, 6, true},
                    MoveCase{"DownWithoutByteBelow", 90, VK_DOWN, 0, 90, false},
                    MoveCase{"Down", 5, VK_DOWN, 0, 21, true},
                    MoveCase{"PageDownClampsToLastByte", 60, VK_NEXT, 0, 99, true},
                    MoveCase{"PageDown", 10, VK_NEXT, 0, 58, true},
                    MoveCase{"PageUpClampsToZero", 30, VK_PRIOR, 0, 0, true},
                    MoveCase{"CtrlHome", 50, VK_HOME, MOD_CONTROL, 0, false},
                    MoveCase{"CtrlEnd", 5, VK_END, MOD_CONTROL, 99, false},
                    MoveCase{"HomeAlone", 50, VK_HOME, 0, 50, false},
                    MoveCase{"OtherKey", 50, VK_INSERT, 0, 50, false}),
    [](const testing::TestParamInfo<MoveCase>& row) { return std::string(row.param.name); });

class Typing : public testing::Test {
  protected:
    // The bytes are kept as the expected disk content, which later checks compare against
    // ReadWholeFile.
    void Open(std::vector<std::uint8_t> bytes, int nRows = 4) {
        m_bytes = std::move(bytes);
        ASSERT_TRUE(WriteWholeFile(m_dir.File("f"), m_bytes));
        m_pFrame = m_host.Open(m_dir.File("f"), nRows);
        ASSERT_NE(m_pFrame, nullptr);
    }
    CByteView& View() { return m_pFrame->m_wndView; }
    void Type(const std::u32string& text) {
        for (char32_t ch : text)
            m_host.m_backend.SendChar(ch);
    }
    // Reads the view's loaded window rather than the disk; the index is relative to m_nTop, so
    // nOffset must lie inside the loaded window.
    std::uint8_t Shown(FileOffset nOffset) { return View().m_pWindow[nOffset - View().m_nTop]; }
    bool SaveEnabled() { return QueryCommandState(m_host.m_frame, ID_FILE_SAVE).bEnabled; }
    TempDir m_dir;
    ViewHost m_host;
    HostChildFrame* m_pFrame = nullptr;
    std::vector<std::uint8_t> m_bytes;
};

// 'b' over 0x3A at digit 1 replaces the high half, giving 0xBA; the caret stays and moves to digit
// 2. '7' then gives 0xB7 and steps to byte 1 at digit 1. Save writes only that byte change and
// disables Save again.
TEST_F(Typing, HexDigitsOverwriteAndStepToTheNextByteThenSaveWritesExactlyThem) {
    Open({0x3A, 0x11, 0x22, 0x33});
    Type(U"b");
    EXPECT_EQ(Shown(0), 0xBA);
    EXPECT_EQ(View().m_nDigit, 2);
    EXPECT_EQ(View().m_nCaret, 0u);
    Type(U"7");
    EXPECT_EQ(Shown(0), 0xB7);
    EXPECT_EQ(View().m_nCaret, 1u);
    EXPECT_EQ(View().m_nDigit, 1);
    EXPECT_EQ(m_host.Paint(View()).RowText(0).substr(0, 12), "00000000  B7");
    EXPECT_EQ(ReadWholeFile(m_dir.File("f")), m_bytes);  // nothing reaches the disk before Save
    ASSERT_TRUE(SaveEnabled());
    m_host.m_backend.SendCommand(ID_FILE_SAVE);
    EXPECT_FALSE(SaveEnabled());
    m_bytes[0] = 0xB7;
    EXPECT_EQ(ReadWholeFile(m_dir.File("f")), m_bytes);
}

// "3A" over 0x3A and é over 0xE9, its Windows-1252 code, change nothing, yet the caret still steps
// to byte 2, and neither Save nor Undo becomes available.
TEST_F(Typing, TheValueAlreadyThereRecordsNothingButStillSteps) {
    Open({0x3A, 0xE9, 0x00});
    Type(U"3A");
    m_host.m_backend.SendKey(VK_TAB);
    Type(U"\u00E9");  // the character the byte already shows
    EXPECT_EQ(View().m_nCaret, 2u);
    EXPECT_FALSE(SaveEnabled());
    EXPECT_FALSE(QueryCommandState(m_host.m_frame, ID_EDIT_UNDO).bEnabled);
}

// Completing byte 1, the last byte, leaves the caret there at digit 1, so the next '5' replaces
// the high half: 0x34 becomes 0x54.
TEST_F(Typing, CompletingTheLastByteStaysOnIt) {
    Open({0x00, 0x00});
    Type(U"1234");
    EXPECT_EQ(View().m_nCaret, 1u);
    EXPECT_EQ(View().m_nDigit, 1);
    EXPECT_EQ(Shown(0), 0x12);
    EXPECT_EQ(Shown(1), 0x34);
    Type(U"5");
    EXPECT_EQ(Shown(1), 0x54);
}

// Two Tabs go to the character column and back without touching the digit, and backspace, CR and
// Escape are dropped. So 'f' lands on digit 2 of 0x01, giving 0x1F, and 'A' typed in the character
// column of byte 1 gives 0x41.
TEST_F(Typing, TabKeepsTheDigitAndControlCharactersAreIgnored) {
    Open({0x00, 0x00});
    Type(U"1");
    m_host.m_backend.SendKey(VK_TAB);
    EXPECT_TRUE(View().m_bInTextColumn);
    m_host.m_backend.SendKey(VK_TAB);
    EXPECT_EQ(View().m_nDigit, 2);
    Type(U"\b\r\x1B");
    EXPECT_EQ(View().m_nDigit, 2);
    Type(U"f");
    EXPECT_EQ(Shown(0), 0x1F);
    m_host.m_backend.SendKey(VK_TAB);
    Type(U"A");
    EXPECT_EQ(Shown(1), 0x41);
}

// Dragging the thumb to the end moves m_nTop past WINDOW_SIZE, so byte 0 is no longer loaded.
// Typing first scrolls back to the caret at 0, and 'f' at digit 1 gives 0xF0 there.
TEST_F(Typing, TypingAfterScrollingAwayBringsTheCaretBackFirst) {
    Open(std::vector<std::uint8_t>(100000, 0x00));
    m_host.Paint(View());
    View().OnVScroll(SB_THUMBTRACK, SCROLL_RANGE);
    ASSERT_GT(View().m_nTop, WINDOW_SIZE);
    Type(U"f");
    EXPECT_EQ(View().m_nTop, 0u);
    EXPECT_EQ(Shown(0), 0xF0);
    m_host.m_backend.SendCommand(ID_FILE_SAVE);
    EXPECT_EQ(ReadWholeFile(m_dir.File("f"))[0], 0xF0);
}

// With no bytes, every move, jump and typed character must leave the caret at 0 and record neither
// a change nor an undo step.
TEST(EmptyFileKeys, NothingMovesAndNothingIsRecorded) {
    TempDir dir;
    ASSERT_TRUE(WriteWholeFile(dir.File("e"), {}));
    ViewHost host;
    HostChildFrame* pFrame = host.Open(dir.File("e"));
    ASSERT_NE(pFrame, nullptr);
    for (UINT key : {VK_NEXT, VK_RIGHT, VK_DOWN})
        host.m_backend.SendKey(key);
    host.m_backend.SendKey(VK_END, MOD_CONTROL);
    host.m_backend.SendChar(U'A');
    host.m_backend.SendChar(U'1');
    EXPECT_EQ(pFrame->m_wndView.m_nCaret, 0u);
    EXPECT_FALSE(pFrame->m_wndView.HasPendingChanges());
    EXPECT_EQ(pFrame->m_wndView.m_undo.Count(), 0u);
}

}  // namespace
