// The two menu bars: the main frame's while no file is open, and the child frames' one.

#include "platform/resources.h"
#include "res/resource.h"

namespace {

MenuItemDef Item(const char* pszCaption, UINT nID) {
    return {pszCaption, nID, {}};
}
MenuItemDef Separator() {
    return {};
}
MenuItemDef Popup(const char* pszCaption, std::vector<MenuItemDef> items) {
    return {pszCaption, 0, std::move(items)};
}

// Shown while no file is open: a subset of the child frames' menu.
const std::vector<MenuItemDef>& MainFrameMenu() {
    static const std::vector<MenuItemDef> menu = {
        Popup("&File",
              {
                  Item("&Open...\tCtrl+O", ID_FILE_OPEN),
                  Separator(),
                  Item("E&xit", ID_APP_EXIT),
              }),
        Popup("&View",
              {
                  Item("&Toolbar", ID_VIEW_TOOLBAR),
                  Item("&Status Bar", ID_VIEW_STATUS_BAR),
              }),
        Popup("&Help",
              {
                  Item("&About Octopad...", ID_APP_ABOUT),
              }),
    };
    return menu;
}

// Shown while a child frame is active. The View popup must stay third: the child frame finds
// it by position to set the radio mark of the display mode.
const std::vector<MenuItemDef>& ByteFrameMenu() {
    static const std::vector<MenuItemDef> menu = {
        Popup("&File",
              {
                  Item("&Open...\tCtrl+O", ID_FILE_OPEN),
                  Item("&Save\tCtrl+S", ID_FILE_SAVE),
                  Item("&Print...\tCtrl+P", ID_FILE_PRINT),
                  Item("&Close", ID_FILE_CLOSE),
                  Separator(),
                  Item("E&xit", ID_APP_EXIT),
              }),
        Popup("&Edit",
              {
                  Item("&Undo\tCtrl+Z", ID_EDIT_UNDO),
                  Item("&Redo\tCtrl+Shift+Z", ID_EDIT_REDO),
                  Separator(),
                  Item("&Copy...\tCtrl+C", ID_EDIT_COPY),
                  Item("&Paste\tCtrl+V", ID_EDIT_PASTE),
                  Separator(),
                  Item("&Find data...\tCtrl+F", ID_EDIT_FIND),
                  Item("&Find next\tF3", ID_EDIT_FINDNEXT),
                  Item("&Replace...\tCtrl+R", ID_EDIT_REPLACE),
                  Separator(),
                  Item("&Truncate...", ID_EDIT_TRUNCATE),
              }),
        Popup("&View",
              {
                  Item("&Toolbar", ID_VIEW_TOOLBAR),
                  Item("&Status Bar", ID_VIEW_STATUS_BAR),
                  Separator(),
                  Item("&Hex\tCtrl+H", ID_VIEW_HEX),
                  Item("&Dec\tCtrl+D", ID_VIEW_DEC),
                  Item("&Bin\tCtrl+B", ID_VIEW_BIN),
                  Item("Text\tCtrl+T", ID_VIEW_TEXT),
                  Separator(),
                  Item("Jump to offset...\tCtrl+J", ID_VIEW_JUMP),
              }),
        Popup("Tools",
              {
                  Item("Hex Calculator", ID_TOOLS_HEXCALC),
                  Item("Base Convertor", ID_TOOLS_BASECONV),
              }),
        // The platform appends the list of open child frames to this popup.
        Popup("&Window",
              {
                  Item("&Cascade", ID_WINDOW_CASCADE),
                  Item("&Tile", ID_WINDOW_TILE_HORZ),
                  Item("&Arrange Icons", ID_WINDOW_ARRANGE),
              }),
        Popup("&Help",
              {
                  Item("&About Octopad...", ID_APP_ABOUT),
              }),
    };
    return menu;
}

}  // namespace

const std::vector<MenuItemDef>& LoadMenuResource(UINT nID) {
    static const std::vector<MenuItemDef> none;
    switch (nID) {
        case IDR_MAINFRAME:
            return MainFrameMenu();
        case IDR_BYTEFRAME:
            return ByteFrameMenu();
        default:
            return none;
    }
}
