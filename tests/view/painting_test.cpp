// What the view paints: row texts, selection colours, and white margins only by erase.

#include <gtest/gtest.h>

#include "temp_dir.h"
#include "view_host.h"

namespace {

constexpr COLORREF WHITE = RGB(255, 255, 255);

class Painting : public testing::Test {
  protected:
    void SetUp() override {
        std::vector<std::uint8_t> bytes(0x100);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>(i);
        ASSERT_TRUE(WriteWholeFile(m_dir.File("f"), bytes));
        m_pFrame = m_host.Open(m_dir.File("f"), 10, 700);
        ASSERT_NE(m_pFrame, nullptr);
        m_host.Paint(View());
    }
    CByteView& View() { return m_pFrame->m_wndView; }
    // The background colours of one row as a string: "w" white, "S" selection, "?" other.
    std::string Colours(int nRow, int nCols) {
        HeadlessSurface& surface = m_host.m_backend.GetSurface(View());
        std::string colours;
        for (int c = 0; c < nCols; ++c) {
            const COLORREF bg = surface.At(c, nRow).bg;
            colours += bg == WHITE ? 'w' : bg == SELECTION_COLOR ? 'S' : '?';
        }
        return colours;
    }
    TempDir m_dir;
    ViewHost m_host;
    HostChildFrame* m_pFrame = nullptr;
};

TEST_F(Painting, RowsShowTheFormattedTextOnWhite) {
    HeadlessSurface& surface = m_host.m_backend.GetSurface(View());
    for (int row = 0; row < 10; ++row) {
        const std::u16string expected = RowOf(View(), static_cast<std::uint64_t>(row));
        EXPECT_EQ(surface.RowChars(row, 0, 75), expected) << row;
        EXPECT_EQ(Colours(row, 75), std::string(75, 'w')) << row;
    }
}

TEST_F(Painting, SelectionIsDrawnInItsColourAcrossRows) {
    View().m_sel.m_nSelAnchor = 0x12;
    View().m_sel.m_nSelEnd = 0x25;
    View().Invalidate(false);
    m_host.Paint(View());
    // Offset column, cells 0-1 white; cells 2-15 with their blanks selected up to the
    // separator; characters 2-15 selected.
    EXPECT_EQ(Colours(1, 75),
              std::string(16, 'w') + std::string(42, 'S') + "www" + std::string(14, 'S'));
    EXPECT_EQ(Colours(2, 75), std::string(10, 'w') + std::string(15, 'S') + std::string(34, 'w') +
                                  std::string(5, 'S') + std::string(11, 'w'));
    EXPECT_EQ(Colours(0, 75), std::string(75, 'w'));
    EXPECT_EQ(Colours(3, 75), std::string(75, 'w'));
}

TEST_F(Painting, OnlyAnErasingRepaintFillsTheMargins) {
    HeadlessSurface& surface = m_host.m_backend.GetSurface(View());
    surface.m_whiteRects.clear();
    View().Invalidate(false);
    m_host.Paint(View());
    EXPECT_TRUE(surface.m_whiteRects.empty());

    View().SetMode(MODE_DEC);  // a mode change repaints with erase
    m_host.Paint(View());
    const int cy = 10 * ViewHost::CY;
    const std::vector<CRect> expected = {{0, 0, 5, cy}, {61 * ViewHost::CX, 0, 700, cy}};
    EXPECT_EQ(surface.m_whiteRects, expected);
}

// Narrowing a text-mode view shortens its rows; the strip beside them up to the scroll bar must
// not keep the characters the longer rows left there.
TEST_F(Painting, NarrowedTextModeLeavesAWhiteStripBesideTheRows) {
    View().SetMode(MODE_TEXT);
    m_host.Paint(View());
    const int cxNarrow = 10 + 5 * ViewHost::CX + ViewHost::CX - 2;  // five bytes a row
    m_host.m_backend.ResizeView(View(), cxNarrow, 10 * ViewHost::CY);
    HeadlessSurface& surface = m_host.Paint(View());
    ASSERT_EQ(View().GetBytesPerRow(), 5);
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(surface.RowChars(row, 5, surface.GetCols()),
                  std::u16string(static_cast<std::size_t>(surface.GetCols() - 5), u' '))
            << row;
    }
}

TEST_F(Painting, RowsBelowTheFileAreBlankAndWhite) {
    m_host.m_backend.ResizeView(View(), 700, 20 * ViewHost::CY);
    View().Invalidate(false);
    HeadlessSurface& surface = m_host.Paint(View());
    for (int row = 16; row < 20; ++row) {
        EXPECT_EQ(surface.RowText(row).substr(0, 75), std::string(75, ' ')) << row;
        EXPECT_EQ(Colours(row, 75), std::string(75, 'w')) << row;
    }
}

TEST_F(Painting, EverySetsTheScrollRange) {
    View().SetScrollRange(SB_VERT, 0, 5, false);
    View().Invalidate(false);
    m_host.Paint(View());
    int nMin = -1, nMax = -1;
    View().GetScrollRange(SB_VERT, &nMin, &nMax);
    EXPECT_EQ(nMin, 0);
    EXPECT_EQ(nMax, SCROLL_RANGE);
}

TEST(TextModeWindow, AWideTallViewShowsEveryRowFromTheFile) {
    // 1998 bytes a row and 100 rows: far more than the 10240 bytes of the smallest buffer.
    TempDir dir;
    std::vector<std::uint8_t> bytes(300000);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>('a' + i % 26);
    ASSERT_TRUE(WriteWholeFile(dir.File("f"), bytes));
    ViewHost host;
    HostChildFrame* pFrame = host.Open(dir.File("f"), 100, 10 + 1998 * ViewHost::CX);
    ASSERT_NE(pFrame, nullptr);
    CByteView& view = pFrame->m_wndView;
    view.SetMode(MODE_TEXT);
    ASSERT_EQ(view.GetBytesPerRow(), 1998);
    HeadlessSurface& surface = host.Paint(view);
    const std::size_t nFirst = 99 * 1998;
    std::u16string expected;
    for (std::size_t i = nFirst; i < nFirst + 1998; ++i)
        expected += static_cast<char16_t>(bytes[i]);
    EXPECT_EQ(surface.RowChars(99, 0, 1998), expected);
}

}  // namespace
