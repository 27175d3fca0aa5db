#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/resources.h"
#include "res/resource.h"
#include "tests/res/menu_walk.h"

namespace {

struct MenuCase {
    const char* pszName;
    UINT nID;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const MenuCase& row, std::ostream* pOut) {
    *pOut << row.pszName;
}

class MenuShapeTest : public testing::TestWithParam<MenuCase> {};

// A separator at either end of a popup or next to another one would show as a stray line.
void ExpectWellFormedPopup(const MenuItemDef& popup) {
    SCOPED_TRACE(popup.strCaption);
    EXPECT_FALSE(popup.strCaption.empty());
    ASSERT_FALSE(popup.items.empty());
    EXPECT_FALSE(popup.items.front().IsSeparator());
    EXPECT_FALSE(popup.items.back().IsSeparator());
    for (size_t i = 1; i < popup.items.size(); ++i)
        EXPECT_FALSE(popup.items[i - 1].IsSeparator() && popup.items[i].IsSeparator()) << i;
    for (const MenuItemDef& item : popup.items) {
        EXPECT_FALSE(item.IsPopup()) << item.strCaption;
        EXPECT_EQ(item.IsSeparator(), item.strCaption.empty()) << item.nID;
    }
}

TEST_P(MenuShapeTest, PopupsAreWellFormedAndEachCommandAppearsOnce) {
    const auto& menu = LoadMenuResource(GetParam().nID);
    ASSERT_FALSE(menu.empty());
    for (const MenuItemDef& popup : menu) {
        ASSERT_TRUE(popup.IsPopup()) << popup.strCaption;
        ExpectWellFormedPopup(popup);
    }
    std::set<UINT> seen;
    for (const MenuCommand& command : MenuCommands(menu))
        EXPECT_TRUE(seen.insert(command.nID).second) << command.strCaption;
}

INSTANTIATE_TEST_SUITE_P(Menus, MenuShapeTest,
                         testing::Values(MenuCase{"MainFrame", IDR_MAINFRAME},
                                         MenuCase{"ByteFrame", IDR_BYTEFRAME}),
                         [](const auto& row) { return std::string(row.param.pszName); });

// The main frame's menu is what remains of the child frames' menu without a file: the same
// commands under the same captions, so the bar does not change wording when a file opens.
TEST(MenusTest, MainFrameMenuIsASubsetOfTheByteFrameMenu) {
    const auto byteFrame = MenuCommands(LoadMenuResource(IDR_BYTEFRAME));
    for (const MenuCommand& command : MenuCommands(LoadMenuResource(IDR_MAINFRAME))) {
        const auto it = std::ranges::find(byteFrame, command.nID, &MenuCommand::nID);
        ASSERT_NE(it, byteFrame.end()) << command.strCaption;
        EXPECT_EQ(it->strCaption, command.strCaption);
    }
}

// The child frame finds the View popup by position to set the display mode's radio mark.
TEST(MenusTest, ThirdPopupOfTheByteFrameMenuHoldsTheDisplayModes) {
    const auto& menu = LoadMenuResource(IDR_BYTEFRAME);
    ASSERT_GT(menu.size(), 2u);
    const auto view = MenuCommands({menu[2]});
    for (UINT nID : {ID_VIEW_HEX, ID_VIEW_DEC, ID_VIEW_BIN, ID_VIEW_TEXT})
        EXPECT_NE(std::ranges::find(view, nID, &MenuCommand::nID), view.end()) << nID;
}

}  // namespace
