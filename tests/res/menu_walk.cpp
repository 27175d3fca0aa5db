/*
 * Flattens a menu tree into its command items by recursing into popups depth first and skipping
 * separators; KeyText splits a caption at its first tab to give the shortcut text.
 */
#include "tests/res/menu_walk.h"

namespace {

void Collect(const std::vector<MenuItemDef>& items, std::vector<MenuCommand>* pOut) {
    for (const MenuItemDef& item : items) {
        if (item.IsPopup())
            Collect(item.items, pOut);
        else if (!item.IsSeparator())
            pOut->push_back({item.nID, item.strCaption});
    }
}

}  // namespace

std::vector<MenuCommand> MenuCommands(const std::vector<MenuItemDef>& menu) {
    std::vector<MenuCommand> commands;
    Collect(menu, &commands);
    return commands;
}

std::string KeyText(const std::string& strCaption) {
    const auto tab = strCaption.find('\t');
    return tab == std::string::npos ? std::string() : strCaption.substr(tab + 1);
}
