#pragma once
// Flattens a menu resource into its command items, for checks that span the whole menu.

#include <string>
#include <vector>

#include "platform/resources.h"

struct MenuCommand {
    UINT nID;
    std::string strCaption;
};

/// The command items of a menu bar in display order, popups walked depth first.
std::vector<MenuCommand> MenuCommands(const std::vector<MenuItemDef>& menu);

/// The key text of a caption (what follows the tab), or empty when it shows none.
std::string KeyText(const std::string& strCaption);
