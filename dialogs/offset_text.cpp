#include "dialogs/offset_text.h"

#include <limits>

#include "model/hex_digit.h"

FileOffset ParseHexOffset(std::string_view text) {
    // "0x" spells a prefix, not the offset 0 followed by an x.
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.remove_prefix(2);
    FileOffset nValue = 0;
    for (const char ch : text) {
        const int nDigit = HexDigitValue(ch);
        if (nDigit < 0)
            break;
        // The check runs before the shift, so a seventeenth significant digit saturates. Sixteen
        // Fs stay exact, while a 1 followed by sixteen 0s gives the largest offset.
        if (nValue > (std::numeric_limits<FileOffset>::max() >> 4))
            return std::numeric_limits<FileOffset>::max();
        nValue = (nValue << 4) | static_cast<unsigned>(nDigit);
    }
    return nValue;
}
