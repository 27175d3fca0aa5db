#pragma once
// The four display modes and the tables that give each its row and cell width.

#include <array>
#include <cstdint>

#include "platform/types.h"

enum DisplayMode : int {
    MODE_TEXT = 0,  ///< characters only, as many bytes a row as fit the width
    MODE_HEX = 1,   ///< 16 bytes a row, two hexadecimal digits a byte
    MODE_BIN = 2,   ///< 6 bytes a row, eight binary digits a byte
    MODE_DEC = 3,   ///< 10 bytes a row, three decimal digits a byte
};

/// Bytes per row of each mode; 0 for MODE_TEXT, whose rows follow the client width.
extern const std::int16_t g_nBytesPerRow[4];
/// Characters of one number cell of each mode (1 in MODE_TEXT: one character a byte).
extern const std::int16_t g_nCharsPerCell[4];
/// The View command of each mode.
extern const UINT g_nModeCommand[4];
/// The character shown for each byte value: the byte as its Windows-1252 character where that
/// character is printable in the view font, "." otherwise.
extern const std::array<char16_t, 256> g_displayChar;
