/*
 * Works out the byte a keystroke makes at the caret. In the character column a typed character
 * becomes its Windows-1252 code. In a number cell only the digit at nDigit of the old value is
 * replaced and the other digits stay.
 */
#include "view/byte_entry.h"

#include "model/cp1252.h"
#include "model/hex_digit.h"
#include "view/display_mode.h"

namespace {

std::optional<std::uint8_t> HexEntry(int nDigit, std::uint8_t old, char32_t ch) {
    const int h = HexDigitValue(ch);
    if (h < 0)
        return old;
    // Digit 1 is the high nibble. With old 0x3C, typing 'A' gives 0xAC at digit 1 and 0x3A at
    // digit 2.
    return static_cast<std::uint8_t>(nDigit == 1 ? (old & 0x0F) | (h << 4) : (old & 0xF0) | h);
}

std::optional<std::uint8_t> BinEntry(int nDigit, std::uint8_t old, char32_t ch) {
    if (ch != U'0' && ch != U'1')
        return std::nullopt;
    // Digits 1 to 8 are bits 7 to 0, so '1' at digit 1 on 0x00 gives 0x80.
    const int bit = 8 - nDigit;
    const int cleared = old & ~(1 << bit);
    return static_cast<std::uint8_t>(cleared | ((ch == U'1' ? 1 : 0) << bit));
}

std::optional<std::uint8_t> DecEntry(int nDigit, std::uint8_t old, char32_t ch) {
    if (ch < U'0' || ch > U'9')
        return std::nullopt;
    const int d = static_cast<int>(ch - U'0');
    int v = old;
    // The three digits are hundreds, tens and units. 42 with '2' at digit 1 gives 242; 199 with
    // '5' at digit 2 gives 100 + 50 + 9 = 159.
    switch (nDigit) {
        case 1:
            v = old % 100 + 100 * d;
            break;
        case 2:
            v = (old - old % 100) + 10 * d + old % 10;
            break;
        default:
            v = (old - old % 10) + d;
            break;
    }
    // 255 with '3' at digit 1 would be 355, so the keystroke is refused.
    if (v > 255)
        return std::nullopt;
    return static_cast<std::uint8_t>(v);
}

}  // namespace

std::optional<std::uint8_t> TypedByte(int nMode, bool bInText, int nDigit, std::uint8_t old,
                                      char32_t ch) {
    if (bInText)
        return UnicodeToCp1252(ch);
    switch (nMode) {
        case MODE_HEX:
            return HexEntry(nDigit, old, ch);
        case MODE_BIN:
            return BinEntry(nDigit, old, ch);
        case MODE_DEC:
            return DecEntry(nDigit, old, ch);
        default:
            return std::nullopt;  // MODE_TEXT keeps the caret in the character column
    }
}
