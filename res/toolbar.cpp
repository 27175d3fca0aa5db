// The main frame's toolbar: button commands in slot order.

#include "platform/resources.h"
#include "res/resource.h"

namespace {

// Cut has a button but no handler anywhere, so it always shows grayed.
const std::vector<UINT>& MainFrameToolBar() {
    static const std::vector<UINT> slots = {
        ID_FILE_OPEN,  ID_FILE_SAVE, ID_SEPARATOR, ID_EDIT_COPY, ID_EDIT_PASTE,
        ID_EDIT_FIND,  ID_SEPARATOR, ID_EDIT_UNDO, ID_EDIT_REDO, ID_SEPARATOR,
        ID_FILE_PRINT, ID_SEPARATOR, ID_APP_ABOUT, ID_SEPARATOR, ID_EDIT_CUT,
    };
    return slots;
}

}  // namespace

const std::vector<UINT>& LoadToolBarResource(UINT nID) {
    static const std::vector<UINT> none;
    return nID == IDR_MAINFRAME ? MainFrameToolBar() : none;
}
