#include "dialogs/offset_text.h"

#include <limits>
#include <optional>

namespace {

std::optional<unsigned> HexDigitValue(char ch) {
    if (ch >= '0' && ch <= '9')
        return static_cast<unsigned>(ch - '0');
    if (ch >= 'a' && ch <= 'f')
        return static_cast<unsigned>(ch - 'a' + 10);
    if (ch >= 'A' && ch <= 'F')
        return static_cast<unsigned>(ch - 'A' + 10);
    return std::nullopt;
}

}  // namespace

FileOffset ParseHexOffset(std::string_view text) {
    // "0x" spells a prefix, not the offset 0 followed by an x.
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.remove_prefix(2);
    FileOffset nValue = 0;
    for (const char ch : text) {
        const std::optional<unsigned> nDigit = HexDigitValue(ch);
        if (!nDigit)
            break;
        if (nValue > (std::numeric_limits<FileOffset>::max() >> 4))
            return std::numeric_limits<FileOffset>::max();
        nValue = (nValue << 4) | *nDigit;
    }
    return nValue;
}
