// Jump to offset: the caret goes to a typed hexadecimal offset, scrolling only when it must.

#include <gtest/gtest.h>

#include <unistd.h>

#include "dialog_host.h"
#include "res/resource.h"

namespace {

// 0x1000 bytes in a view of 10 rows: 160 bytes are shown from the top row.
constexpr FileOffset kFileSize = 0x1000;

// Each row sets the top and caret before the dialog, what to type (null keeps the pre-filled
// text), and the caret and top expected after OK.
struct JumpCase {
    const char* name;
    FileOffset nTop;
    FileOffset nCaret;
    const char* typed;  // null: OK as pre-filled
    FileOffset nCaretAfter;
    FileOffset nTopAfter;
};

// Typed text is hexadecimal read up to the first non-digit, with an optional 0x or 0X, so "1g"
// gives 1 and " 5" gives 0. A jump below the view makes the caret's row the last whole row, top =
// row - 9 * 16: "305" gives 0x300 - 0x90 = 0x270, and "FFFFFFFF", clamped to 0xFFF, gives 0xF60. A
// jump above makes its row the top. From top 0x100, "1A0" leaves the view alone while "1B0" moves
// it to 0x120.
const JumpCase kJumpCases[] = {
    {"OkAsPreFilledStays", 0x100, 0x125, nullptr, 0x125, 0x100},
    {"DigitsAreHexadecimal", 0, 0x25, "10", 0x10, 0},
    {"ReadUpToTheFirstNonDigit", 0, 0x25, "1g", 0x1, 0},
    {"LowerCaseDigits", 0, 0x25, "a0", 0xA0, 0},
    {"EmptyIsOffsetZero", 0x100, 0x125, "", 0, 0},
    {"LeadingBlankIsOffsetZero", 0, 0x25, " 5", 0, 0},
    {"PrefixIsAccepted", 0, 0x25, "0x20", 0x20, 0},
    {"UpperCasePrefixIsAccepted", 0, 0x25, "0X21", 0x21, 0},
    {"PastTheEndIsTheLastByte", 0, 0x25, "FFFFFFFF", 0xFFF, 0xF60},
    {"AboveTheViewBecomesTheTopRow", 0x200, 0x205, "153", 0x153, 0x150},
    {"BelowTheViewBecomesTheLastWholeRow", 0, 0x25, "305", 0x305, 0x270},
    {"OnScreenDoesNotScroll", 0x100, 0x125, "150", 0x150, 0x100},
    {"FirstByteAfterTheLastWholeRowDoesNotScroll", 0x100, 0x125, "1A0", 0x1A0, 0x100},
    {"OneRowFurtherScrolls", 0x100, 0x125, "1B0", 0x1B0, 0x120},
};

class Jump : public testing::TestWithParam<JumpCase> {};

TEST_P(Jump, PutsTheCaretOnTheOffsetAndScrollsOnlyWhenItMust) {
    const JumpCase& c = GetParam();
    DialogHost host;
    CByteView& view = host.Open(std::string(kFileSize, 'a'));
    view.ScrollTo(c.nTop);
    view.m_nCaret = c.nCaret;
    // A digit position and a selection are set so the checks below can show that jumping leaves
    // both as they were.
    view.m_nDigit = 2;
    view.m_sel.m_nSelAnchor = 3;
    view.m_sel.m_nSelEnd = 9;
    std::string strShown;
    host.Run(ID_VIEW_JUMP, [&](HeadlessDialog& dlg) {
        strShown = dlg.Text(IDC_JUMP_OFFSET);
        EXPECT_EQ(dlg.FocusID(), IDC_JUMP_OFFSET);
        if (c.typed != nullptr) {
            dlg.Clear(IDC_JUMP_OFFSET);
            dlg.Type(IDC_JUMP_OFFSET, c.typed);
        }
        dlg.PressEnter();
    });
    // The field must come pre-filled with the old caret as eight upper-case hex digits, e.g. 0x125
    // gives "00000125".
    char szExpected[16];
    std::snprintf(szExpected, sizeof szExpected, "%08llX",
                  static_cast<unsigned long long>(c.nCaret));
    EXPECT_EQ(strShown, szExpected);
    EXPECT_EQ(view.m_nCaret, c.nCaretAfter);
    EXPECT_EQ(view.m_nTop, c.nTopAfter);
    EXPECT_EQ(view.m_nDigit, 2);
    EXPECT_EQ(view.m_nMode, MODE_HEX);
    EXPECT_EQ((std::pair{view.m_sel.m_nSelAnchor, view.m_sel.m_nSelEnd}),
              (std::pair<FileOffset, FileOffset>{3, 9}));
    // The first status pane must show the new offset in the view's own offset format.
    EXPECT_EQ(host.m_host.Pane(0), std::string("Offset: ") + view.FormatOffset(c.nCaretAfter));
    EXPECT_TRUE(host.TakeBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Dialogs, Jump, testing::ValuesIn(kJumpCases),
                         [](const auto& row) { return std::string(row.param.name); });

class JumpCommand : public testing::Test {
  protected:
    DialogHost m_host;
};

// Eight digits are enough below 4 GiB, so typing nine keeps the first eight, and Escape leaves the
// caret at 0x30.
TEST_F(JumpCommand, FieldRefusesANinthCharacterAndCancelChangesNothing) {
    CByteView& view = m_host.Open(std::string(kFileSize, 'a'));
    view.m_nCaret = 0x30;
    m_host.Run(ID_VIEW_JUMP, [](HeadlessDialog& dlg) {
        EXPECT_EQ(dlg.Title(), "Jump to offset:");
        dlg.Clear(IDC_JUMP_OFFSET);
        dlg.Type(IDC_JUMP_OFFSET, "123456789");
        EXPECT_EQ(dlg.Text(IDC_JUMP_OFFSET), "12345678");
        dlg.PressEscape();
    });
    EXPECT_EQ(view.m_nCaret, 0x30u);
}

TEST_F(JumpCommand, SixteenDigitsInAFileBeyondFourGiB) {
    const std::string strPath = m_host.m_dir.File("big");
    ASSERT_TRUE(WriteWholeFile(strPath, {'a'}));
    // truncate grows the one-byte file to 5 GiB, so the field must widen to sixteen digits and
    // keep only sixteen of the eighteen typed.
    ASSERT_EQ(truncate(strPath.c_str(), FileOffset{5} << 30), 0);
    CByteView& view = m_host.OpenPath(strPath);
    m_host.Run(ID_VIEW_JUMP, [](HeadlessDialog& dlg) {
        EXPECT_EQ(dlg.Text(IDC_JUMP_OFFSET), "0000000000000000");
        dlg.Clear(IDC_JUMP_OFFSET);
        dlg.Type(IDC_JUMP_OFFSET, "000000013FFFFFF0FF");
        EXPECT_EQ(dlg.Text(IDC_JUMP_OFFSET), "000000013FFFFFF0");
        dlg.PressEnter();
    });
    EXPECT_EQ(view.m_nCaret, 0x13FFFFFF0u);
    // 0x13FFFFFF0 lies below the new end 0x140000000, and its row becomes the last whole row of
    // ten.
    EXPECT_EQ(view.m_nTop, 0x13FFFFFF0u - 9 * 16);
    EXPECT_EQ(m_host.m_host.Pane(0), "Offset: 000000013FFFFFF0");
}

// With no byte to jump to, no dialog is shown and the caret stays at 0.
TEST_F(JumpCommand, EmptyFileAsksNothing) {
    CByteView& view = m_host.Open("");
    m_host.Run(ID_VIEW_JUMP, [](HeadlessDialog& dlg) { dlg.PressEnter(); });
    EXPECT_TRUE(m_host.m_host.m_backend.GetShownDialogs().empty());
    EXPECT_EQ(view.m_nCaret, 0u);
}

}  // namespace
