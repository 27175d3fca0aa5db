// The dialog templates: About, Find data, Copy bytes, Jump to offset and Replace data, in dialog
// units, controls in tab order.

#include <array>

#include "platform/afx_ids.h"
#include "platform/resources.h"
#include "res/resource.h"

namespace {

using K = DlgControlKind;

// Shared by all five templates: a modal frame with a caption and a system menu, so every dialog
// here can be moved and closed from its title bar.
constexpr UINT kDialogStyle = DS_MODALFRAME | WS_CAPTION | WS_SYSMENU;
// Buttons take only a tab stop; the About box's OK adds WS_GROUP itself, as it is the only control
// there with a tab stop.
constexpr UINT kButton = WS_TABSTOP;
// Edit fields get a border and a tab stop. The fields of Copy bytes, Jump to offset and Replace
// data add ES_AUTOHSCROLL so text may run past their width. The Find data hex field and the Copy
// bytes end-offset field add WS_DISABLED, so they start greyed.
constexpr UINT kEdit = WS_BORDER | WS_TABSTOP;
// Each radio button starts a group of its own: checking one leaves the other alone, and the
// dialog's handlers keep exactly one checked.
constexpr UINT kRadio = WS_GROUP | WS_TABSTOP;
// Face name only; each template carries the point size next to it, 8 in all five.
constexpr const char* kFont = "MS Sans Serif";

// Each entry gives id, caption, width, height, font, point size and style, then its controls as
// id, kind, text, x, y, width, height and extra style. Right edges keep a margin: the About box's
// OK starts at 178 and is 50 wide, so it ends at 228 of the 234-unit width, leaving 6.
const std::array<DialogTemplate, 5>& Templates() {
    // A function-local static is built once, on the first call, and lives until the program exits,
    // so pointers handed out by LoadDialogResource stay valid for the whole run.
    static const std::array<DialogTemplate, 5> templates = {
        DialogTemplate{IDD_ABOUTBOX,
                       "About Octopad",
                       234,
                       53,
                       kFont,
                       8,
                       kDialogStyle,
                       {
                           {IDC_STATIC, K::Icon, "", 7, 7, 20, 20, 0},
                           {IDC_STATIC, K::Label, "Octopad Version 2.1.0", 40, 10, 119, 8, 0},
                           {IDOK, K::DefPushButton, "OK", 178, 7, 50, 14, kButton | WS_GROUP},
                       }},
        DialogTemplate{IDD_FIND_DATA,
                       "Find data",
                       186,
                       79,
                       kFont,
                       8,
                       kDialogStyle,
                       {
                           {IDOK, K::DefPushButton, "OK", 129, 7, 50, 14, kButton},
                           {IDCANCEL, K::PushButton, "Cancel", 129, 27, 50, 14, kButton},
                           {IDC_FIND_TEXT, K::Edit, "", 7, 22, 116, 14, kEdit},
                           {IDC_RADIO_TEXT, K::RadioButton, "Text:", 7, 7, 29, 13, kRadio},
                           {IDC_RADIO_HEX, K::RadioButton, "Hex:", 7, 41, 63, 13, kRadio},
                           {IDC_FIND_HEX, K::Edit, "", 7, 58, 116, 14, kEdit | WS_DISABLED},
                       }},
        DialogTemplate{
            IDD_COPY_BYTES,
            "Copy bytes",
            174,
            74,
            kFont,
            8,
            kDialogStyle,
            {
                {IDOK, K::DefPushButton, "OK", 117, 7, 50, 14, kButton},
                {IDCANCEL, K::PushButton, "Cancel", 117, 24, 50, 14, kButton},
                {IDC_RADIO_COUNT, K::RadioButton, "Bytes to copy:", 7, 7, 59, 10, kRadio},
                {IDC_RADIO_TO, K::RadioButton, "From current offset to:", 7, 38, 83, 10, kRadio},
                {IDC_COPY_COUNT, K::Edit, "", 18, 19, 87, 14, kEdit | ES_AUTOHSCROLL},
                {IDC_COPY_TO, K::Edit, "", 18, 53, 87, 14, kEdit | ES_AUTOHSCROLL | WS_DISABLED},
            }},
        DialogTemplate{IDD_JUMP,
                       "Jump to offset:",
                       159,
                       46,
                       kFont,
                       8,
                       kDialogStyle,
                       {
                           {IDOK, K::DefPushButton, "OK", 102, 7, 50, 14, kButton},
                           {IDCANCEL, K::PushButton, "Cancel", 102, 24, 50, 14, kButton},
                           {IDC_JUMP_OFFSET, K::Edit, "", 7, 7, 89, 12, kEdit | ES_AUTOHSCROLL},
                       }},
        DialogTemplate{IDD_REPLACE_DATA,
                       "Replace data",
                       217,
                       49,
                       kFont,
                       8,
                       kDialogStyle,
                       {
                           {IDOK, K::DefPushButton, "Replace", 160, 7, 50, 14, kButton},
                           {IDCANCEL, K::PushButton, "Cancel", 160, 28, 50, 14, kButton},
                           {IDC_STATIC, K::Label, "Find what:", 7, 10, 50, 8, 0},
                           {IDC_STATIC, K::Label, "Replace with:", 7, 31, 44, 8, 0},
                           {IDC_FIND_WHAT, K::Edit, "", 58, 7, 97, 14, kEdit | ES_AUTOHSCROLL},
                           {IDC_REPLACE_WITH, K::Edit, "", 58, 28, 97, 14, kEdit | ES_AUTOHSCROLL},
                       }},
    };
    return templates;
}

}  // namespace

// Searches the templates in order by dialog id; the ids 100 and 139 to 142 are distinct, so at
// most one can match. Control ids such as 1001 repeat between templates, which does not matter
// here because the search is by dialog id.
const DialogTemplate* LoadDialogResource(UINT nID) {
    for (const DialogTemplate& tmpl : Templates()) {
        if (tmpl.nID == nID)
            return &tmpl;
    }
    // Any other id, such as IDR_MAINFRAME, yields nullptr, so callers must check the result before
    // use.
    return nullptr;
}
