#include "view/display_mode.h"

#include "model/cp1252.h"
#include "res/resource.h"

const std::int16_t g_nBytesPerRow[4] = {0, 16, 6, 10};
const std::int16_t g_nCharsPerCell[4] = {1, 2, 8, 3};
const UINT g_nModeCommand[4] = {ID_VIEW_TEXT, ID_VIEW_HEX, ID_VIEW_BIN, ID_VIEW_DEC};

namespace {

// Control codes, the unassigned and invisible code points, and the characters the view font
// renders poorly are shown as "."; 174 byte values are shown as themselves.
bool IsShownAsItself(unsigned b) {
    if (b >= 0x20 && b <= 0x7E)
        return true;
    if (b >= 0xC0)
        return true;
    switch (b) {
        case 0x82:
        case 0x84:
        case 0x8B:
        case 0x91:
        case 0x92:
        case 0x93:
        case 0x94:
        case 0x99:
        case 0x9B:
        case 0xA0:
        case 0xA9:
        case 0xAB:
        case 0xAD:
        case 0xAE:
        case 0xBB:
            return true;
        default:
            return false;
    }
}

std::array<char16_t, 256> MakeDisplayChars() {
    std::array<char16_t, 256> table{};
    for (unsigned b = 0; b < 256; ++b) {
        table[b] = IsShownAsItself(b) ? Cp1252ToUnicode(static_cast<std::uint8_t>(b)) : u'.';
    }
    // The soft hyphen is invisible in the middle of a line, so it would read as a blank; the
    // code page's own charts show it as a hyphen, and so does the character column.
    table[0xAD] = u'\u2010';
    return table;
}

}  // namespace

const std::array<char16_t, 256> g_displayChar = MakeDisplayChars();
