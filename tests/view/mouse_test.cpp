// The mouse: which byte a point hits in each mode, and what press, drag and release select.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "markup.h"
#include "platform/mouse.h"
#include "temp_dir.h"
#include "view_host.h"

namespace {

constexpr int CX = ViewHost::CX;
constexpr int CY = ViewHost::CY;
constexpr std::int64_t MISS = -1;
// Both values are -1, but they mark different fields: MISS marks an expected offset and KEEP an
// expected in-text flag.
constexpr int KEEP = -1;  // the in-text flag is left as it was

/// A point in the middle of text column col of row row.
constexpr CPoint At(int col, int row) {
    // Centring the point in both directions keeps it clear of the cell edges; the text column is a
    // fixed CX-by-CY grid that starts after VIEW_LEFT_MARGIN.
    return {VIEW_LEFT_MARGIN + col * CX + CX / 2, row * CY + CY / 2};
}

// 10 whole rows and half of an eleventh, 800 pixels wide: 98 bytes a row in MODE_TEXT.
constexpr int kRows = 10;
// The extra half row gives a partly visible bottom row, which the hit cases expect to miss.
constexpr int kClientCY = kRows * CY + CY / 2;

// One hit test: pt is aimed at the view of mode nMode scrolled to nTop.
struct HitCase {
    const char* name;
    int nMode;
    FileOffset nTop;
    CPoint pt;
    std::int64_t nExpected;  // MISS: the default comes back
    int nInText;             // KEEP, 0 or 1
};

// The file is 0xB5 bytes long; in the numeric modes the view shows it from nTop.
const HitCase kHitCases[] = {
    {"HexFirstDigit", MODE_HEX, 0x20, At(10, 0), 0x20, 0},
    {"HexSecondDigit", MODE_HEX, 0x20, At(11, 1), 0x30, 0},
    {"HexBlankAfterCell", MODE_HEX, 0x20, At(12, 0), MISS, KEEP},
    {"HexLastCell", MODE_HEX, 0x20, At(55, 2), 0x4F, 0},
    {"HexBlankAfterLastCell", MODE_HEX, 0x20, At(57, 0), MISS, KEEP},
    {"HexBlankBeforeCharacters", MODE_HEX, 0x20, At(58, 0), MISS, KEEP},
    {"HexFirstCharacter", MODE_HEX, 0x20, At(59, 0), 0x20, 1},
    {"HexLastCharacter", MODE_HEX, 0x20, At(74, 3), 0x5F, 1},
    {"HexRightOfTheRow", MODE_HEX, 0x20, At(75, 0), MISS, KEEP},
    {"HexOffsetColumn", MODE_HEX, 0x20, At(3, 0), MISS, KEEP},
    {"HexLeftMarginIsTheOffsetColumn", MODE_HEX, 0x20, {2, 4}, MISS, KEEP},
    {"HexPartlyVisibleBottomRow", MODE_HEX, 0x20, {At(10, 0).x, kRows* CY + 3}, MISS, KEEP},
    {"HexAboveTheView", MODE_HEX, 0x20, {VIEW_LEFT_MARGIN + 10 * CX, -3}, MISS, KEEP},
    {"HexPastTheEndCell", MODE_HEX, 0x20, At(40, 9), 0xB4, 0},
    {"HexPastTheEndCharacter", MODE_HEX, 0x20, At(70, 9), 0xB4, 1},
    {"DecCell", MODE_DEC, 0x1E, At(14, 1), 0x29, 0},
    {"DecBlankAfterCell", MODE_DEC, 0x1E, At(13, 0), MISS, KEEP},
    {"DecBlankBeforeCharacters", MODE_DEC, 0x1E, At(50, 0), MISS, KEEP},
    {"DecCharacter", MODE_DEC, 0x1E, At(60, 0), 0x1E + 9, 1},
    {"DecRightOfTheRow", MODE_DEC, 0x1E, At(61, 0), MISS, KEEP},
    {"BinLastDigitOfCell", MODE_BIN, 0x1E, At(17, 0), 0x1E, 0},
    {"BinBlankAfterCell", MODE_BIN, 0x1E, At(18, 0), MISS, KEEP},
    {"BinLastCell", MODE_BIN, 0x1E, At(55, 0), 0x23, 0},
    {"BinCharacter", MODE_BIN, 0x1E, At(65, 2), 0x2A, 1},
    {"BinRightOfTheRow", MODE_BIN, 0x1E, At(71, 0), MISS, KEEP},
    {"TextFirstByte", MODE_TEXT, 0, At(0, 0), 0, KEEP},
    {"TextLeftMarginIsTheFirstByte", MODE_TEXT, 0, {2, 20}, 98, KEEP},
    {"TextLeftOfTheViewIsTheFirstByte", MODE_TEXT, 0, {-40, 20}, 98, KEEP},
    {"TextLastByteOfRow", MODE_TEXT, 0, At(97, 0), 97, KEEP},
    {"TextRightOfTheRow", MODE_TEXT, 0, At(98, 0), MISS, KEEP},
    {"TextPastTheEnd", MODE_TEXT, 0, At(90, 1), 0xB4, KEEP},
    {"TextBlankRowsBelowTheFile", MODE_TEXT, 0, At(3, 6), 0xB4, KEEP},
    {"TextPartlyVisibleBottomRow", MODE_TEXT, 0, {At(3, 0).x, kRows* CY + 3}, MISS, KEEP},
};

class MouseFixture {
  protected:
    void OpenFile(const std::vector<std::uint8_t>& bytes, int nMode) {
        ASSERT_TRUE(WriteWholeFile(m_dir.File("f"), bytes));
        m_pFrame = m_host.Open(m_dir.File("f"), kRows);
        ASSERT_NE(m_pFrame, nullptr);
        m_host.m_backend.ResizeView(View(), 800, kClientCY);
        View().SetMode(nMode);
        m_host.Paint(View());
    }
    CByteView& View() { return m_pFrame->m_wndView; }
    void Send(MouseAction eAction, UINT nFlags, CPoint pt) {
        m_host.m_backend.SendMouse(View(), eAction, nFlags, pt);
    }
    TempDir m_dir;
    ViewHost m_host;
    HostChildFrame* m_pFrame = nullptr;
};

class HitTest : public MouseFixture, public testing::TestWithParam<HitCase> {};

// In MODE_HEX, rows are 16 bytes whose cells start at column 10, three columns apart, so At(55, 2)
// from 0x20 is 0x20 + 32 + 15 = 0x4F. Characters start at column 59. Past the 0xB5-byte end,
// At(40, 9) would be 0xBA and is clamped to 0xB4. Decimal rows hold 10 four-column cells, and
// binary rows hold 6 nine-column cells.
TEST_P(HitTest, FindsTheByteUnderThePointOrMisses) {
    const HitCase& c = GetParam();
    OpenFile(std::vector<std::uint8_t>(0xB5, 0x41), c.nMode);
    View().m_nTop = c.nTop;
    View().LoadWindow();
    // Both starting flags are tried, so a miss must return the default 0x77 and leave the flag as
    // it was; a hit sets it from the column that was hit.
    for (const bool bInTextBefore : {false, true}) {
        bool bInText = bInTextBefore;
        const FileOffset nHit = View().HitTest(c.pt.x, c.pt.y, bInText, 0x77);
        EXPECT_EQ(nHit, c.nExpected == MISS ? 0x77 : static_cast<FileOffset>(c.nExpected));
        EXPECT_EQ(bInText, c.nInText == KEEP ? bInTextBefore : c.nInText == 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Mouse, HitTest, testing::ValuesIn(kHitCases),
                         [](const auto& row) { return std::string(row.param.name); });

/// One mouse message of a drag, aimed at a byte's cell (or character) or at a raw point.
struct Step {
    // One mouse message with its button and modifier flags.
    MouseAction eAction;
    UINT nFlags;
    std::int64_t nOffset;  // -1: use pt
    bool bInText = false;
    CPoint pt{};
};

Step Down(std::int64_t n, bool bInText = false) {
    return {MouseAction::Down, MK_LBUTTON, n, bInText};
}
Step Move(std::int64_t n, bool bInText = false, UINT nFlags = MK_LBUTTON) {
    return {MouseAction::Move, nFlags, n, bInText};
}
// Release carries no flags, since no button is held any more.
Step Up(std::int64_t n) {
    return {MouseAction::Up, 0, n};
}
Step DownAt(CPoint pt) {
    return {MouseAction::Down, MK_LBUTTON, -1, false, pt};
}

// A drag script with its expected end state; bHadSelection and bInText are the view's flags after
// the last step.
struct DragCase {
    const char* name;
    std::vector<Step> steps;
    const char* after;  // 16 bytes "abcdefghijklmnop": '[' anchor, ']' end, '_' caret
    bool bHadSelection;
    bool bInText;
};

// The selection is the half-open range between m_nSelAnchor and m_nSelEnd. A forward drag 2→6
// leaves byte 6 out. A backward drag 6→2 puts the end at 2, so byte 2 is in. Moves carrying Shift,
// Ctrl or the second button are ignored. A click on the offset column keeps caret 5 and empties
// the selection there. A click below the 16 bytes takes byte 15.
const DragCase kDragCases[] = {
    {"ForwardLeavesThePointerByteOut",
     {Down(2), Move(4), Move(6), Up(6)},
     "ab[cdef]_ghijklmnop",
     true,
     false},
    {"BackwardSelectsThePointerByte",
     {Down(6), Move(2), Up(2)},
     "ab]_cdef[ghijklmnop",
     true,
     false},
    {"ClickLeavesAnEmptySelectionAtTheCaret",
     {Down(3), Up(3)},
     "abc[]_defghijklmnop",
     false,
     false},
    {"BackToTheAnchorIsEmpty",
     {Down(3), Move(5), Move(3), Up(3)},
     "abc[]_defghijklmnop",
     false,
     false},
    {"ShiftMoveIgnored",
     {Down(2), Move(6, false, MK_LBUTTON | MK_SHIFT), Up(6)},
     "ab[]_cdefghijklmnop",
     false,
     false},
    {"CtrlMoveIgnored",
     {Down(2), Move(6, false, MK_LBUTTON | MK_CONTROL), Up(6)},
     "ab[]_cdefghijklmnop",
     false,
     false},
    {"SecondButtonMoveIgnored",
     {Down(2), Move(6, false, MK_LBUTTON | MK_RBUTTON), Up(6)},
     "ab[]_cdefghijklmnop",
     false,
     false},
    {"IntoTheCharacterColumn", {Down(2), Move(9, true), Up(9)}, "ab[cdefghi]_jklmnop", true, true},
    {"BackIntoTheCells",
     {Down(2, true), Move(9, true), Move(11), Up(11)},
     "ab[cdefghijk]_lmnop",
     true,
     false},
    {"DoubleClickActsAsOneClick",
     {Down(4), Up(4), {MouseAction::DoubleClick, MK_LBUTTON, 4}, Move(7), Up(7)},
     "abcdefg[]_hijklmnop",
     false,
     false},
    {"ClickOnAMissKeepsTheCaretAndDropsTheSelection",
     {Down(2), Move(5), Up(5), DownAt(At(3, 0)), Up(-1)},
     "abcde[]_fghijklmnop",
     false,
     false},
    {"ClickPastTheEndTakesTheLastByte",
     {DownAt(At(40, 4)), Up(-1)},
     "abcdefghijklmno[]_p",
     false,
     false},
};

class Drag : public MouseFixture, public testing::TestWithParam<DragCase> {};

TEST_P(Drag, SelectsHalfOpenAndMovesTheCaret) {
    const DragCase& c = GetParam();
    const std::string strBytes = "abcdefghijklmnop";
    OpenFile({strBytes.begin(), strBytes.end()}, MODE_HEX);
    // Starting at digit 2 lets the first press show whether it reset the digit to 1.
    View().m_nDigit = 2;
    for (const Step& step : c.steps) {
        const CPoint pt =
            step.nOffset < 0
                ? step.pt
                : View().OffsetPoint(static_cast<FileOffset>(step.nOffset), step.bInText);
        // Points from OffsetPoint are sent one pixel right and down, while raw points are sent as
        // given.
        Send(step.eAction, step.nFlags, step.nOffset < 0 ? pt : CPoint{pt.x + 1, pt.y + 1});
        View().m_nDigit = 1;  // OffsetPoint aims at the first digit
    }
    const Markup after = ParseMarkup(c.after);
    // After every script's final release, the mouse-down flag must be cleared and capture
    // released.
    EXPECT_EQ((Markup::Selection{View().m_sel.m_nSelAnchor, View().m_sel.m_nSelEnd}),
              after.selection.value());
    EXPECT_EQ(View().m_nCaret, after.caret.value());
    EXPECT_EQ(View().m_sel.m_bHadSelection, c.bHadSelection);
    EXPECT_EQ(View().m_bInTextColumn, c.bInText);
    EXPECT_FALSE(View().m_sel.m_bMouseDown);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Mouse, Drag, testing::ValuesIn(kDragCases),
                         [](const auto& row) { return std::string(row.param.name); });

class MouseSelection : public MouseFixture, public testing::Test {};

// At(13, 1) is cell 1 of row 1, so 0x11. The move to At(10, 3), byte 0x30, highlights the cells
// and characters in between, such as the character of 0x21 at column 60. Byte 0x30 itself stays
// white, and the pane shows its offset.
TEST_F(MouseSelection, PressResetsTheDigitCapturesAndHighlightsTheDrag) {
    OpenFile(std::vector<std::uint8_t>(0x100, 0x41), MODE_HEX);
    View().m_nDigit = 2;
    Send(MouseAction::Down, MK_LBUTTON, At(13, 1));
    EXPECT_EQ(View().m_nCaret, 0x11u);
    EXPECT_EQ(View().m_nDigit, 1);
    EXPECT_EQ(CWnd::GetCapture(), &View());
    EXPECT_TRUE(View().m_sel.m_bMouseDown);
    Send(MouseAction::Move, MK_LBUTTON, At(10, 3));
    HeadlessSurface& surface = m_host.Paint(View());
    EXPECT_EQ(surface.At(13, 1).bg, SELECTION_COLOR);
    EXPECT_EQ(surface.At(60, 2).bg, SELECTION_COLOR);
    EXPECT_EQ(surface.At(10, 3).bg, RGB(255, 255, 255)) << "the byte under the pointer";
    EXPECT_EQ(m_host.MessagePane(), "Offset: 00000030");
}

// The press at column 25 of row 2 hits 0x25. A pointer 30 pixels below scrolls one row at once and
// puts the caret on the last whole row, row 9, at column 2. Each timer tick adds a row, up to
// 0x30. Moving back inside stops the timer, and the release at row 4 ends at 0x30 + 64 = 0x70.
TEST_F(MouseSelection, DragBelowTheViewScrollsRowByRowUntilThePointerReturns) {
    OpenFile(std::vector<std::uint8_t>(0x400, 0x41), MODE_HEX);
    Send(MouseAction::Down, MK_LBUTTON, At(10 + 3 * 5, 2));  // byte 0x25
    Send(MouseAction::Move, MK_LBUTTON, {At(10 + 6, 0).x, kClientCY + 30});
    EXPECT_EQ(View().m_nTop, 0x10u);
    EXPECT_EQ(View().m_nCaret, 0x10u + 9 * 16 + 2);
    m_host.m_backend.FireTimers();
    m_host.m_backend.FireTimers();
    EXPECT_EQ(View().m_nTop, 0x30u) << "one row a tick while the pointer stays below";
    EXPECT_EQ(View().m_nCaret, 0x30u + 9 * 16 + 2);
    EXPECT_EQ((Markup::Selection{View().m_sel.m_nSelAnchor, View().m_sel.m_nSelEnd}),
              (Markup::Selection{0x25, 0x30 + 9 * 16 + 2}));
    Send(MouseAction::Move, MK_LBUTTON, At(10, 4));
    EXPECT_TRUE(View().GetTimers().empty());
    m_host.m_backend.FireTimers();
    EXPECT_EQ(View().m_nTop, 0x30u);
    Send(MouseAction::Up, 0, At(10, 4));
    EXPECT_EQ(View().m_sel.m_nSelEnd, 0x70u);
}

// From 0x15, three moves above the view with ticks keep m_nTop at 0 and put the caret on column 2
// of row 0, rather than wrapping toward the end of the file.
TEST_F(MouseSelection, DragAboveTheFirstRowStopsThereAndNeverWraps) {
    OpenFile(std::vector<std::uint8_t>(0x400, 0x41), MODE_HEX);
    Send(MouseAction::Down, MK_LBUTTON, At(10 + 3 * 5, 1));  // byte 0x15
    for (int i = 0; i < 3; ++i) {
        Send(MouseAction::Move, MK_LBUTTON, {At(10 + 3 * 2, 0).x, -40});
        m_host.m_backend.FireTimers();
    }
    EXPECT_EQ(View().m_nTop, 0u);
    EXPECT_EQ(View().m_nCaret, 2u);
    EXPECT_EQ(View().m_sel.Low(), 2u);
    EXPECT_EQ(View().m_sel.High(), 0x15u);
    Send(MouseAction::Up, 0, {0, -40});
}

// In MODE_TEXT, rows are 98 bytes. The move above the view scrolls from row 5 to row 4, the tick
// scrolls to row 3, and the caret takes column 3 of the top row.
TEST_F(MouseSelection, DragScrolledAboveTheViewMovesUpOneRowATick) {
    OpenFile(std::vector<std::uint8_t>(0x400, 0x41), MODE_TEXT);
    View().ScrollTo(98 * 5);
    Send(MouseAction::Down, MK_LBUTTON, At(7, 1));  // byte 98 * 6 + 7
    Send(MouseAction::Move, MK_LBUTTON, {At(3, 0).x, -1});
    m_host.m_backend.FireTimers();
    EXPECT_EQ(View().m_nTop, 98u * 3);
    EXPECT_EQ(View().m_nCaret, 98u * 3 + 3);
    EXPECT_EQ(View().m_sel.High(), 98u * 6 + 7);
    Send(MouseAction::Up, 0, {0, -1});
}

// The anchor stays at byte 0 while the wheel jumps near the end of 1,600,000 bytes. Each move to
// the next row may cost at most one paint, and the last move, to cell 1 of row 9, sets High().
TEST_F(MouseSelection, DragAcrossAHundredThousandRowsCostsOnePaintAMove) {
    OpenFile(std::vector<std::uint8_t>(16 * 100'000, 0x41), MODE_HEX);
    HeadlessSurface& surface = m_host.m_backend.GetSurface(View());
    Send(MouseAction::Down, MK_LBUTTON, At(10, 0));
    // The wheel moves the view while the button is held, as a person scrolls mid-drag.
    View().ScrollTo(16 * 99'990);
    m_host.Paint(View());
    for (int row = 0; row < kRows; ++row) {
        const int nPaintsBefore = surface.m_nPaints;
        Send(MouseAction::Move, MK_LBUTTON, At(13, row));
        m_host.Paint(View());
        EXPECT_LE(surface.m_nPaints - nPaintsBefore, 1) << row;
    }
    EXPECT_EQ(View().m_sel.High(), 16u * (99'990 + kRows - 1) + 1);
    EXPECT_EQ(surface.At(60, 0).bg, SELECTION_COLOR);
    Send(MouseAction::Up, 0, At(13, kRows - 1));
}

}  // namespace
