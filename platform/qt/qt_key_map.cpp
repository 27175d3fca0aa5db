/*
 * Turns Qt key codes into the layer's virtual keys. Letters and digits keep their codes, and F1 to
 * F12 are offset from VK_F1. Other keys are found in a table of named keys, and any key not
 * covered there yields nothing. Modifiers come from the event's flags, with Backtab adding Shift.
 * The typed characters are taken from the event's text, apart from the keys that type nothing.
 */
#include "platform/qt/qt_key_map.h"

#include <QKeyEvent>
#include <array>
#include <utility>

#include "platform/keys.h"

namespace {

// Qt's letter and digit keys already carry the upper-case ASCII codes the layer uses.
const std::array<std::pair<int, UINT>, 25> kNamedKeys{{
    {Qt::Key_Left, VK_LEFT},       {Qt::Key_Right, VK_RIGHT},       {Qt::Key_Up, VK_UP},
    {Qt::Key_Down, VK_DOWN},       {Qt::Key_Home, VK_HOME},         {Qt::Key_End, VK_END},
    {Qt::Key_PageUp, VK_PRIOR},    {Qt::Key_PageDown, VK_NEXT},     {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},   {Qt::Key_Backspace, VK_BACK},    {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Backtab, VK_TAB},     {Qt::Key_Return, VK_RETURN},     {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Escape, VK_ESCAPE},   {Qt::Key_Space, VK_SPACE},       {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},          {Qt::Key_CapsLock, VK_CAPITAL},
    {Qt::Key_NumLock, VK_NUMLOCK}, {Qt::Key_ScrollLock, VK_SCROLL},
}};

// Only F1 to F12 pass the range check; F13 and above also miss the table, so they yield nothing.
constexpr int kFunctionKeys = 12;

std::optional<UINT> VirtualKeyOf(int nKey) {
    if ((nKey >= Qt::Key_A && nKey <= Qt::Key_Z) || (nKey >= Qt::Key_0 && nKey <= Qt::Key_9)) {
        return static_cast<UINT>(nKey);
    }
    // Qt numbers the function keys consecutively, so F5 is Key_F1 + 4 and becomes VK_F1 + 4.
    if (nKey >= Qt::Key_F1 && nKey < Qt::Key_F1 + kFunctionKeys) {
        return VK_F1 + static_cast<UINT>(nKey - Qt::Key_F1);
    }
    // This is a linear scan and the first match wins; Tab and Backtab both land on VK_TAB, and
    // Return and keypad Enter both land on VK_RETURN.
    for (const auto& [nQtKey, nVirtKey] : kNamedKeys) {
        if (nQtKey == nKey)
            return nVirtKey;
    }
    return std::nullopt;
}

UINT ModifiersOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers mods = event.modifiers();
    UINT nModifiers = MOD_NONE;
    // Backtab adds Shift even when the event's modifiers lack it, so an accelerator for Shift+Tab
    // still matches.
    if (mods & Qt::ShiftModifier || event.key() == Qt::Key_Backtab)
        nModifiers |= MOD_SHIFT;
    if (mods & Qt::ControlModifier)
        nModifiers |= MOD_CONTROL;
    if (mods & Qt::AltModifier)
        nModifiers |= MOD_ALT;
    return nModifiers;
}

}  // namespace

std::optional<TranslatedKey> TranslateKeyEvent(const QKeyEvent& event) {
    const std::optional<UINT> nVirtKey = VirtualKeyOf(event.key());
    if (!nVirtKey)
        return std::nullopt;
    return TranslatedKey{*nVirtKey, ModifiersOf(event)};
}

std::u32string TypedCharacters(const QKeyEvent& event) {
    // A chord with Control or Alt is left to the accelerators and types nothing.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return {};
    // X11 gives Delete the text DEL; the program's keyboard contract has Delete type nothing.
    if (event.key() == Qt::Key_Delete)
        return {};
    // The conversion joins UTF-16 surrogate pairs into single code points; a key with no text
    // gives an empty string.
    return event.text().toStdU32String();
}
