#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include "platform/keys.h"
#include "platform/resources.h"
#include "res/resource.h"
#include "tests/res/menu_walk.h"

namespace {

// Reads key text such as "Ctrl+Shift+Z" or "F3" into a key and its modifiers.
std::optional<std::pair<UINT, UINT>> ParseKeyText(const std::string& text) {
    UINT nModifiers = MOD_NONE;
    std::istringstream parts(text);
    std::string part;
    while (std::getline(parts, part, '+')) {
        if (part == "Ctrl")
            nModifiers |= MOD_CONTROL;
        else if (part == "Shift")
            nModifiers |= MOD_SHIFT;
        else if (part == "Alt")
            nModifiers |= MOD_ALT;
        else if (part.size() == 1 && part[0] >= 'A' && part[0] <= 'Z' && parts.eof())
            return std::pair<UINT, UINT>{static_cast<UINT>(part[0]), nModifiers};
        else if (part.size() == 2 && part[0] == 'F' && part[1] >= '1' && part[1] <= '9')
            return std::pair<UINT, UINT>{VK_F1 + static_cast<UINT>(part[1] - '1'), nModifiers};
        else
            return std::nullopt;
    }
    return std::nullopt;
}

// Modifiers match exactly, so the same key may serve twice only under different modifiers.
TEST(AcceleratorsTest, EachKeyAndModifierPairGivesOneCommand) {
    const auto& table = LoadAcceleratorResource(IDR_MAINFRAME);
    ASSERT_FALSE(table.empty());
    std::set<std::pair<UINT, UINT>> keys;
    for (const AccelDef& accel : table) {
        EXPECT_TRUE(keys.insert({accel.nVirtKey, accel.nModifiers}).second)
            << "key " << accel.nVirtKey << " modifiers " << accel.nModifiers;
        EXPECT_EQ(accel.nModifiers & ~UINT{MOD_SHIFT | MOD_CONTROL | MOD_ALT}, 0u);
    }
}

// Key text shown beside a menu item must be a key that really gives that command: a shortcut the
// menu advertises that does nothing makes a person believe it did what the item says.
TEST(AcceleratorsTest, MenuKeyTextNamesAKeyOfItsCommand) {
    const auto& table = LoadAcceleratorResource(IDR_MAINFRAME);
    for (const MenuCommand& command : MenuCommands(LoadMenuResource(IDR_BYTEFRAME))) {
        const std::string text = KeyText(command.strCaption);
        std::set<std::pair<UINT, UINT>> keysOfCommand;
        for (const AccelDef& accel : table)
            if (accel.nCommand == command.nID)
                keysOfCommand.insert({accel.nVirtKey, accel.nModifiers});
        if (text.empty())
            continue;
        const auto key = ParseKeyText(text);
        ASSERT_TRUE(key.has_value()) << command.strCaption;
        EXPECT_TRUE(keysOfCommand.contains(*key)) << command.strCaption;
    }
}

}  // namespace
