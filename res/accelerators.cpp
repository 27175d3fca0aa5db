// The one accelerator table; it serves with and without open files, as child frames have none.

#include "platform/keys.h"
#include "platform/resources.h"
#include "res/resource.h"

namespace {

constexpr UINT CTRL = MOD_CONTROL;
constexpr UINT SHIFT = MOD_SHIFT;
constexpr UINT ALT = MOD_ALT;

// Modifiers match exactly, so Ctrl+Shift+Z never reaches Ctrl+Z's command. Every key text a menu
// item shows has its entry here: a shortcut the menu advertises must do what the item does.
const std::vector<AccelDef>& MainFrameAccelerators() {
    static const std::vector<AccelDef> table = {
        {'B', CTRL, ID_VIEW_BIN},          {'C', CTRL, ID_EDIT_COPY},
        {'D', CTRL, ID_VIEW_DEC},          {'F', CTRL, ID_EDIT_FIND},
        {'H', CTRL, ID_VIEW_HEX},          {'J', CTRL, ID_VIEW_JUMP},
        {'N', CTRL, ID_FILE_NEW},          {'O', CTRL, ID_FILE_OPEN},
        {'P', CTRL, ID_FILE_PRINT},        {'R', CTRL, ID_EDIT_REPLACE},
        {'S', CTRL, ID_FILE_SAVE},         {'T', CTRL, ID_VIEW_TEXT},
        {'V', CTRL, ID_EDIT_PASTE},        {VK_BACK, ALT, ID_EDIT_UNDO},
        {VK_DELETE, SHIFT, ID_EDIT_CUT},   {VK_F3, MOD_NONE, ID_EDIT_FINDNEXT},
        {VK_F6, MOD_NONE, ID_NEXT_PANE},   {VK_F6, SHIFT, ID_PREV_PANE},
        {VK_INSERT, CTRL, ID_EDIT_COPY},   {VK_INSERT, SHIFT, ID_EDIT_PASTE},
        {'X', CTRL, ID_EDIT_CUT},          {'Z', CTRL, ID_EDIT_UNDO},
        {'Z', CTRL | SHIFT, ID_EDIT_REDO},
    };
    return table;
}

}  // namespace

const std::vector<AccelDef>& LoadAcceleratorResource(UINT nID) {
    static const std::vector<AccelDef> none;
    return nID == IDR_MAINFRAME ? MainFrameAccelerators() : none;
}
