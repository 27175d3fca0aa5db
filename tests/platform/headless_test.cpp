// The headless backend's painted surface: which cells a view has, and what a paint draws into
// them through its clip box.

#include <gtest/gtest.h>

#include "platform/headless/headless_dc.h"
#include "test_program.h"

namespace {

// One view size and the grid of cells it should get.
struct SurfaceSizeCase {
    const char* szName;
    int cx;
    int cy;
    int nCols;
    int nRows;
};

// Columns start at x = 5 and are 8 pixels wide; rows are 16 pixels high.
const SurfaceSizeCase kSurfaceSizes[] = {
    {"Empty", 0, 0, 0, 0},        {"OnlyTheMargin", 5, 15, 0, 1}, {"OnePixelOfACell", 6, 17, 1, 2},
    {"ExactCells", 13, 32, 1, 2}, {"OnePixelMore", 14, 33, 2, 3}, {"Typical", 645, 480, 80, 30},
};

class SurfaceSizeTest : public PlatformTest,
                        public ::testing::WithParamInterface<SurfaceSizeCase> {};

// A cell counts once any pixel of it is inside: width 6 covers pixel 5 of column 0, so 1 column,
// and 14 reaches into column 1, so 2; height 17 reaches row 1. For the typical size, (645 - 5) / 8
// = 80 columns and 480 / 16 = 30 rows.
TEST_P(SurfaceSizeTest, HoldsEveryCellAtLeastPartlyInside) {
    const SurfaceSizeCase& c = GetParam();
    TestChildFrame* pChild = OpenChild("A");
    ASSERT_NE(pChild, nullptr);
    m_backend.ResizeView(pChild->m_wndView, c.cx, c.cy);
    const HeadlessSurface& surface = m_backend.GetSurface(pChild->m_wndView);
    EXPECT_EQ(surface.GetCols(), c.nCols);
    EXPECT_EQ(surface.GetRows(), c.nRows);
}

INSTANTIATE_TEST_SUITE_P(Platform, SurfaceSizeTest, ::testing::ValuesIn(kSurfaceSizes), CaseName());

// The clip's top 20 and bottom 21 lie only in row 1, so the text at y = 0 draws nothing;
// SetBkColor returns the previous colour, white at the start.
TEST(HeadlessDCTest, DrawsOnlyCellsMeetingTheClipBox) {
    HeadlessSurface surface;
    surface.Resize(6, 2);
    // Cells 2 and 3 of row 1 (x 21..37, y 16..32) meet this clip box; cell 4 starts at 37.
    HeadlessDC dc(surface, {28, 20, 37, 21});
    EXPECT_EQ(dc.SetBkColor(RGB(0, 0, 128)), RGB(255, 255, 255));
    dc.TextOut(5, 16, u"abcdef");
    dc.TextOut(5, 0, u"ABCDEF");

    EXPECT_EQ(surface.RowText(0), "      ");
    EXPECT_EQ(surface.RowText(1), "  cd  ");
    EXPECT_EQ(surface.At(2, 1).bg, RGB(0, 0, 128));
    EXPECT_TRUE(surface.At(3, 1).bPainted);
    EXPECT_FALSE(surface.At(4, 1).bPainted);
    // The extent comes from the cell size alone, 4 characters times 8 pixels by 16, whatever the
    // clip.
    EXPECT_EQ(dc.GetTextExtent(u"abcd"), (CSize{32, 16}));
}

// The erasing DC clips to x 0..21, which holds cells 0 (x 5..13) and 1 (x 13..21), so only they
// turn blank and white; the fill is recorded with its full, unclipped rectangle.
TEST(HeadlessDCTest, WhiteFillBlanksCellsInsideTheClipAndIsRecorded) {
    HeadlessSurface surface;
    surface.Resize(4, 1);
    HeadlessDC paint(surface, {0, 0, 100, 16});
    paint.SetBkColor(RGB(255, 0, 0));
    paint.TextOut(5, 0, u"wxyz");

    HeadlessDC erase(surface, {0, 0, 21, 16});  // cells 0 and 1
    erase.FillWhiteRect({0, 0, 100, 16});
    EXPECT_EQ(surface.RowText(0), "  yz");
    EXPECT_EQ(surface.At(1, 0).bg, RGB(255, 255, 255));
    EXPECT_EQ(surface.At(2, 0).bg, RGB(255, 0, 0));
    EXPECT_EQ(surface.m_whiteRects, std::vector<CRect>{(CRect{0, 0, 100, 16})});
}

// After the first paint the view's row text changes, so only rows repainted by the resize show the
// new text while row 0 keeps the old.
TEST_F(PlatformTest, GrowingTheViewKeepsWhatItShowsAndPaintsOnlyTheNewStrip) {
    TestChildFrame* pChild = OpenChild("A");
    ASSERT_NE(pChild, nullptr);
    TestView& view = pChild->m_wndView;
    view.m_strRowText = u"0123456789012345678901234567890";
    view.Invalidate(true);
    m_backend.PaintAll();
    HeadlessSurface& surface = m_backend.GetSurface(view);
    ASSERT_EQ(surface.RowText(0).substr(0, 5), "01234");

    view.m_strRowText = u"ABCDEFGHIJKLMNOPQRSTUVWXYZABCDE";
    m_backend.ResizeView(view, 200, 140);  // only rows 6 to 8 meet the new strip
    m_backend.PaintAll();
    EXPECT_EQ(surface.RowText(0).substr(0, 5), "01234");
    EXPECT_EQ(surface.RowText(8).substr(0, 5), "ABCDE");
}

}  // namespace
