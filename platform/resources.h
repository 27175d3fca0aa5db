#pragma once
// The shapes of the resource tables (menus, accelerators, toolbars, strings) kept in res/.

#include <string>
#include <vector>

#include "platform/types.h"

/// One menu entry: a command item (id), a popup (items) or a separator (neither).
struct MenuItemDef {
    std::string strCaption;  // "&" marks the mnemonic, "\t" separates the key text
    UINT nID = 0;
    std::vector<MenuItemDef> items;

    bool IsSeparator() const { return nID == 0 && items.empty(); }
    bool IsPopup() const { return !items.empty(); }
};

/// One accelerator: a virtual key with exactly these modifiers gives the command.
struct AccelDef {
    UINT nVirtKey;
    UINT nModifiers;  // KeyModifiers
    UINT nCommand;
};

/// The menu bar of menu resource nID (empty when there is none).
const std::vector<MenuItemDef>& LoadMenuResource(UINT nID);
/// The accelerator table nID (empty when there is none).
const std::vector<AccelDef>& LoadAcceleratorResource(UINT nID);
/// The buttons of toolbar nID in slot order; 0 is a separator.
const std::vector<UINT>& LoadToolBarResource(UINT nID);
/// The image of a toolbar button's command: rows of 16 characters, one colour letter each
/// (the palette is ToolbarPalette); empty when the command has no image.
const std::vector<std::string>& LoadToolBarImage(UINT nCommand);
/// The string-table entry nID, or empty when there is none.
std::string LoadResString(UINT nID);
/// Field nField (0-based) of a newline-separated string; empty when absent.
std::string ResStringField(const std::string& str, int nField);

/// The colour of one letter of a toolbar image: '.' is transparent (returns false).
bool ToolbarPaletteColor(char cLetter, COLORREF* pColor);
