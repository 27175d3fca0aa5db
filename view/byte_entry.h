#pragma once
// What a typed character makes of the caret byte.

#include <cstdint>
#include <optional>

/// The new value of byte old when character ch is typed at digit nDigit (1-based) of a number
/// cell in nMode, or in the character column when bInText. Nothing when the keystroke is to be
/// ignored entirely: a character the mode does not take, a decimal value above 255, or a
/// character without a Windows-1252 code. In MODE_HEX a non-digit leaves the value unchanged
/// but still counts as typed.
std::optional<std::uint8_t> TypedByte(int nMode, bool bInText, int nDigit, std::uint8_t old,
                                      char32_t ch);
