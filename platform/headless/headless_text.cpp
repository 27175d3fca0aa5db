/*
 * Encodes each UTF-16 unit on its own as 1, 2 or 3 UTF-8 bytes. For example, U+00E9 becomes C3 A9,
 * and U+20AC becomes E2 82 AC.
 */
#include "platform/headless/headless_text.h"

std::string Utf16UnitsToUtf8(std::u16string_view text) {
    std::string out;
    for (const char16_t ch : text) {
        const auto cp = static_cast<unsigned>(ch);
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}
