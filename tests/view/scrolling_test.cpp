// Scrolling by line, page and thumb; the caret's place, visibility and status text.

#include <gtest/gtest.h>

#include "temp_dir.h"
#include "view_host.h"

namespace {

constexpr FileOffset kRows = 100;

class Scrolling : public testing::Test {
  protected:
    void SetUp() override { OpenWith(kRows * 16); }
    void OpenWith(std::size_t nBytes) {
        ASSERT_TRUE(WriteWholeFile(m_dir.File("f"), std::vector<std::uint8_t>(nBytes, 0x5A)));
        m_pFrame = m_host.Open(m_dir.File("f"), 10);
        ASSERT_NE(m_pFrame, nullptr);
        m_host.Paint(View());  // the first paint sets the scroll range
    }
    CByteView& View() { return m_pFrame->m_wndView; }
    int Thumb() { return View().GetScrollPos(SB_VERT); }
    TempDir m_dir;
    ViewHost m_host;
    HostChildFrame* m_pFrame = nullptr;
};

TEST_F(Scrolling, LinesAndPagesMoveOneRowAndStopAtTheEnds) {
    View().OnVScroll(SB_LINEUP, 0);
    EXPECT_EQ(View().m_nTop, 0u);
    View().OnVScroll(SB_PAGEDOWN, 0);
    EXPECT_EQ(View().m_nTop, 16u);
    View().OnVScroll(SB_LINEDOWN, 0);
    EXPECT_EQ(View().m_nTop, 32u);
    View().OnVScroll(SB_PAGEUP, 0);
    EXPECT_EQ(View().m_nTop, 16u);
    for (int i = 0; i < 200; ++i)
        View().OnVScroll(SB_LINEDOWN, 0);
    EXPECT_EQ(View().m_nTop, (kRows - 1) * 16);  // the last row of the file is the top row
    EXPECT_EQ(Thumb(), static_cast<int>(99.0 / 100.0 * SCROLL_RANGE));
}

TEST_F(Scrolling, ThumbTrackingMapsPositionsOntoRows) {
    View().OnVScroll(SB_THUMBTRACK, SCROLL_RANGE);
    EXPECT_EQ(View().m_nTop, (kRows - 1) * 16);
    EXPECT_EQ(Thumb(), SCROLL_RANGE);

    View().OnVScroll(SB_THUMBTRACK, SCROLL_RANGE / 2);
    EXPECT_EQ(View().m_nTop, 800u);
    // Within one row's worth of positions only the thumb moves.
    View().OnVScroll(SB_THUMBTRACK, SCROLL_RANGE / 2 + 100);
    EXPECT_EQ(View().m_nTop, 800u);
    EXPECT_EQ(Thumb(), SCROLL_RANGE / 2 + 100);
    // A ScrollTo within the top row leaves the thumb where it was dragged.
    View().ScrollTo(805);
    EXPECT_EQ(Thumb(), SCROLL_RANGE / 2 + 100);
    View().OnVScroll(SB_THUMBPOSITION, 0);
    EXPECT_EQ(View().m_nTop, 800u);
}

TEST_F(Scrolling, ThumbOfAHugeFileIsExact) {
    // size * pos / range must not lose precision for lengths far beyond 32 bits.
    const FileOffset nSize = (1ULL << 52) + 12345;
    View().m_nFileSize = nSize;
    View().OnVScroll(SB_THUMBTRACK, 1);
    const FileOffset expected = nSize / SCROLL_RANGE;
    EXPECT_EQ(View().m_nTop, expected - expected % 16);
}

TEST_F(Scrolling, CaretHidesOffScreenAndComesBackAtItsPlace) {
    View().m_nCaret = 0x23;
    View().UpdateCaret();
    const CPoint before = GetCaretState().pos;
    EXPECT_EQ(before, (CPoint{(3 * 3 + 1 + 9) * ViewHost::CX + 5, 2 * ViewHost::CY}));
    EXPECT_TRUE(GetCaretState().IsVisible());
    for (int i = 0; i < 3; ++i)
        View().OnVScroll(SB_LINEDOWN, 0);
    EXPECT_FALSE(GetCaretState().IsVisible());
    View().OnVScroll(SB_LINEDOWN, 0);  // hidden once, not twice
    for (int i = 0; i < 4; ++i)
        View().OnVScroll(SB_LINEUP, 0);
    EXPECT_TRUE(GetCaretState().IsVisible());
    EXPECT_EQ(GetCaretState().pos, before);
    EXPECT_EQ(m_host.MessagePane(), "Offset: 00000023");
}

TEST_F(Scrolling, CaretJustBelowTheLastFullRowCountsAsOnScreen) {
    View().m_nCaret = 10 * 16;  // first byte of the row below ten full rows
    View().UpdateCaret();
    EXPECT_TRUE(GetCaretState().IsVisible());
    EXPECT_EQ(GetCaretState().pos.y, 10 * ViewHost::CY);
    View().m_nCaret = 10 * 16 + 1;
    View().UpdateCaret();
    EXPECT_FALSE(GetCaretState().IsVisible());
    // EnsureVisible uses the strict bound and scrolls one row for the first of them.
    EXPECT_TRUE(View().EnsureVisible(10 * 16));
    EXPECT_EQ(View().m_nTop, 16u);
    EXPECT_FALSE(View().EnsureVisible(16));
    EXPECT_TRUE(View().EnsureVisible(0));
    EXPECT_EQ(View().m_nTop, 0u);
}

TEST_F(Scrolling, ModeChangeRealignsTheTopRow) {
    View().ScrollTo(0x20);
    View().m_nCaret = 0x21;
    View().SetMode(MODE_DEC);
    EXPECT_EQ(View().m_nTop, 0x1Eu);
    View().m_nTop = 0x1E;
    View().SetMode(MODE_BIN);
    EXPECT_EQ(View().m_nTop, 0x1Eu);
}

TEST_F(Scrolling, TextModeRelaysOutOnResize) {
    View().SetMode(MODE_TEXT);
    m_host.Paint(View());
    m_host.m_backend.ResizeView(View(), 90, 10 * ViewHost::CY);
    EXPECT_EQ(View().GetInvalidRect(), View().GetClientRect());
    EXPECT_EQ(View().GetBytesPerRow(), 10);
    // Narrower than a character: one byte a row, and scrolling still works.
    m_host.m_backend.ResizeView(View(), 3, 10 * ViewHost::CY);
    EXPECT_EQ(View().GetBytesPerRow(), 1);
    View().OnVScroll(SB_LINEDOWN, 0);
    EXPECT_TRUE(View().EnsureVisible(500));
}

TEST(EmptyFile, ScrollsNowhereAndKeepsTheCaretAtZero) {
    TempDir dir;
    ASSERT_TRUE(WriteWholeFile(dir.File("e"), {}));
    ViewHost host;
    HostChildFrame* pFrame = host.Open(dir.File("e"));
    ASSERT_NE(pFrame, nullptr);
    CByteView& view = pFrame->m_wndView;
    for (UINT code : {SB_LINEDOWN, SB_PAGEDOWN, SB_LINEUP})
        view.OnVScroll(code, 0);
    for (UINT pos : {0u, 100u, static_cast<UINT>(SCROLL_RANGE)})
        view.OnVScroll(SB_THUMBTRACK, pos);
    view.ScrollTo(0);
    EXPECT_EQ(view.m_nTop, 0u);
    EXPECT_EQ(view.m_nCaret, 0u);
    EXPECT_EQ(host.MessagePane(), "Offset: 00000000");
    view.SetMode(MODE_DEC);
    EXPECT_EQ(RowOf(view, 0), Pad(u"", 61));
}

}  // namespace
