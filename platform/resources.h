#pragma once
// The shapes of the resource tables (menus, accelerators, toolbars, strings, dialog templates)
// kept in res/.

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

/// The kinds of control a dialog template holds.
enum class DlgControlKind { DefPushButton, PushButton, RadioButton, Edit, Label, Icon };

// Window and control styles a dialog template uses; the values are the classic ones, so a template
// reads the same as where it was first drawn.
constexpr UINT WS_GROUP = 0x00020000;        ///< the control starts a group (radio buttons)
constexpr UINT WS_TABSTOP = 0x00010000;      ///< Tab stops at the control
constexpr UINT WS_DISABLED = 0x08000000;     ///< the control starts disabled
constexpr UINT WS_BORDER = 0x00800000;       ///< a thin border
constexpr UINT WS_CAPTION = 0x00C00000;      ///< the dialog has a title bar
constexpr UINT WS_SYSMENU = 0x00080000;      ///< the dialog has a close box
constexpr UINT DS_MODALFRAME = 0x00000080;   ///< the dialog has a dialog frame
constexpr UINT ES_AUTOHSCROLL = 0x00000080;  ///< the edit scrolls horizontally as text is typed

/// The id of a control nobody addresses (labels).
constexpr int IDC_STATIC = -1;

/// One control of a dialog template; position and size are in dialog units.
struct DlgControlDef {
    int nID;
    DlgControlKind eKind;
    std::string strText;
    int x, y, cx, cy;
    UINT nStyle;
};

/// A dialog template: title, size in dialog units, font, style and controls in tab order.
struct DialogTemplate {
    UINT nID;
    std::string strTitle;
    int cx, cy;
    std::string strFontFace;
    int nPointSize;
    UINT nStyle;
    std::vector<DlgControlDef> controls;  // in tab order
};

/// The dialog template nID, or null when there is none.
const DialogTemplate* LoadDialogResource(UINT nID);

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
