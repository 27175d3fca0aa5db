#pragma once
// Translation of Qt key events to the layer's virtual keys, modifiers and typed characters.

#include <optional>
#include <string>

#include "platform/types.h"

class QKeyEvent;

/// A key as the accelerator table and the views see it.
struct TranslatedKey {
    UINT nVirtKey = 0;
    UINT nModifiers = 0;  // KeyModifiers
};

/// Returns the virtual key and modifiers of a key press, or nothing for a key the layer has no
/// code for (punctuation, dead keys); Backtab becomes Tab with Shift.
std::optional<TranslatedKey> TranslateKeyEvent(const QKeyEvent& event);

/// Returns the characters the key press typed, as code points; empty while Control or Alt is
/// held, and for keys that type nothing on the desktop the program comes from (Delete).
std::u32string TypedCharacters(const QKeyEvent& event);
