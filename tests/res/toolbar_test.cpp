#include <gtest/gtest.h>

#include <set>

#include "platform/resources.h"
#include "res/resource.h"

namespace {

constexpr size_t kImageWidth = 16;
constexpr size_t kImageHeight = 15;

std::vector<UINT> ToolBarButtons() {
    std::vector<UINT> buttons;
    for (UINT nID : LoadToolBarResource(IDR_MAINFRAME))
        if (nID != ID_SEPARATOR)
            buttons.push_back(nID);
    return buttons;
}

// The backends paint a button straight from its letters, so a short row or a stray letter would
// shift or drop pixels.
TEST(ToolBarTest, EachButtonIsUniqueWithAFullSizeImageInPaletteLetters) {
    const auto buttons = ToolBarButtons();
    ASSERT_FALSE(buttons.empty());
    std::set<UINT> seen;
    for (UINT nID : buttons) {
        SCOPED_TRACE(nID);
        EXPECT_TRUE(seen.insert(nID).second);
        const auto& image = LoadToolBarImage(nID);
        ASSERT_EQ(image.size(), kImageHeight);
        int nOpaque = 0;
        for (const std::string& row : image) {
            ASSERT_EQ(row.size(), kImageWidth) << row;
            for (char c : row) {
                COLORREF color = 0;
                const bool bOpaque = ToolbarPaletteColor(c, &color);
                EXPECT_TRUE(bOpaque || c == '.') << "letter '" << c << "' in " << row;
                nOpaque += bOpaque ? 1 : 0;
            }
        }
        EXPECT_GT(nOpaque, 0);
    }
}

// The tool tip is the prompt's second field; without it a button would show an empty tip.
TEST(ToolBarTest, EachButtonHasAPromptAndAToolTip) {
    for (UINT nID : ToolBarButtons()) {
        const std::string entry = LoadResString(nID);
        EXPECT_FALSE(ResStringField(entry, 0).empty()) << nID;
        EXPECT_FALSE(ResStringField(entry, 1).empty()) << nID;
    }
}

TEST(ToolBarTest, PaletteLettersAreDistinctColoursAndOthersAreTransparent) {
    std::set<COLORREF> colours;
    for (char c : std::string("kwgdrRGbByYcCmM")) {
        COLORREF color = 0;
        ASSERT_TRUE(ToolbarPaletteColor(c, &color)) << c;
        EXPECT_TRUE(colours.insert(color).second) << c;
    }
    COLORREF untouched = RGB(1, 2, 3);
    EXPECT_FALSE(ToolbarPaletteColor('.', &untouched));
    EXPECT_FALSE(ToolbarPaletteColor('x', &untouched));
    EXPECT_EQ(untouched, RGB(1, 2, 3));
}

}  // namespace
