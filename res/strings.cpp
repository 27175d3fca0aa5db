// The string table: command prompts with their tool-tip names, titles, status-bar pane texts and
// the messages of dialog data exchange.

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/resources.h"
#include "res/resource.h"

namespace {

struct StringDef {
    UINT nID;
    std::string_view str;
};

// A command's entry is its status-bar prompt, then optionally "\n" and its tool-tip name.
// The program's own Find next, Tools and Truncate commands have none and show an empty prompt.
constexpr std::array kStringTable = {
    StringDef{IDR_MAINFRAME, "Octopad"},
    // Fields of the child frames' string; the second is a child frame's default title.
    StringDef{IDR_BYTEFRAME, "\nOctopad\nOctopad"},
    StringDef{ID_VIEW_HEX, "Hex-mode view"},
    StringDef{ID_VIEW_DEC, "Dec-mode view"},
    StringDef{ID_VIEW_BIN, "Bin-mode view"},
    StringDef{ID_VIEW_TEXT, "Text-mode view"},
    StringDef{ID_VIEW_JUMP, "Jump to other offset of file"},
    StringDef{AFX_IDS_APP_TITLE, "Octopad"},
    StringDef{AFX_IDS_IDLEMESSAGE, "Ready"},
    StringDef{ID_FILE_NEW, "Save current document\nNew"},
    StringDef{ID_FILE_OPEN, "Open new document\nOpen"},
    StringDef{ID_FILE_CLOSE, "Close the active document\nClose"},
    StringDef{ID_FILE_SAVE, "Save current document\nSave"},
    StringDef{ID_FILE_PRINT, "Print document\nPrint"},
    StringDef{ID_EDIT_CLEAR, "Erase the selection\nErase"},
    StringDef{ID_EDIT_CLEAR_ALL, "Erase everything\nErase All"},
    StringDef{ID_EDIT_COPY, "Copy the selection and put it on the Clipboard\nCopy"},
    StringDef{ID_EDIT_CUT, "Cut the selection and put it on the Clipboard\nCut"},
    StringDef{ID_EDIT_FIND, "Find the specified text\nFind"},
    StringDef{ID_EDIT_PASTE, "Insert Clipboard contents\nPaste"},
    StringDef{ID_EDIT_REPEAT, "Repeat the last action\nRepeat"},
    StringDef{ID_EDIT_REPLACE, "Replace specific text with different text\nReplace"},
    StringDef{ID_EDIT_SELECT_ALL, "Select the entire document\nSelect All"},
    StringDef{ID_EDIT_UNDO, "Undo the last action\nUndo"},
    StringDef{ID_EDIT_REDO, "Redo the previously undone action\nRedo"},
    StringDef{ID_WINDOW_ARRANGE, "Arrange icons at the bottom of the window\nArrange Icons"},
    StringDef{ID_WINDOW_CASCADE, "Arrange windows so they overlap\nCascade Windows"},
    StringDef{ID_WINDOW_TILE_HORZ, "Arrange windows as non-overlapping tiles\nTile Windows"},
    StringDef{ID_WINDOW_TILE_VERT, "Arrange windows as non-overlapping tiles\nTile Windows"},
    StringDef{ID_WINDOW_SPLIT, "Split the active window into panes\nSplit"},
    StringDef{ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
    StringDef{ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
    StringDef{ID_NEXT_PANE, "Switch to the next window pane\nNext Pane"},
    StringDef{ID_PREV_PANE, "Switch back to the previous window pane\nPrevious Pane"},
    StringDef{ID_INDICATOR_EXT, "EXT"},
    StringDef{ID_INDICATOR_CAPS, "CAP"},
    StringDef{ID_INDICATOR_NUM, "NUM"},
    StringDef{ID_INDICATOR_SCRL, "SCRL"},
    StringDef{ID_INDICATOR_OVR, "OVR"},
    StringDef{ID_INDICATOR_REC, "REC"},
    StringDef{ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
    StringDef{ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
    // Only its width matters: the file-size pane is sized to fit this text.
    StringDef{ID_INDICATOR_FILESIZE, "                                       "},
    StringDef{AFX_IDP_PARSE_INT, "Please enter an integer."},
    StringDef{AFX_IDP_PARSE_STRING_SIZE, "Please enter no more than %1 characters."},
};

}  // namespace

std::string LoadResString(UINT nID) {
    const auto it = std::ranges::find(kStringTable, nID, &StringDef::nID);
    return it == kStringTable.end() ? std::string() : std::string(it->str);
}

std::string ResStringField(const std::string& str, int nField) {
    if (nField < 0)
        return {};
    std::string::size_type begin = 0;
    for (int i = 0; i < nField; ++i) {
        begin = str.find('\n', begin);
        if (begin == std::string::npos)
            return {};
        ++begin;
    }
    return str.substr(begin, str.find('\n', begin) - begin);
}
