/*
 * Converts 64-bit values to and from text in bases 16, 10, 8 and 2, each enumerator being its own
 * radix. Parsing checks every character against the base and tests for overflow before each step.
 * Formatting builds the digits lowest first, groups binary digits in fours and reverses the whole
 * text.
 */
#include "number_text.h"

#include <algorithm>

namespace {

/// The value of a digit character in base, or -1 when it is not one.
int DigitValue(char ch, Base base) {
    int nDigit = -1;
    if (ch >= '0' && ch <= '9')
        nDigit = ch - '0';
    else if (ch >= 'a' && ch <= 'f')
        nDigit = ch - 'a' + 10;
    else if (ch >= 'A' && ch <= 'F')
        nDigit = ch - 'A' + 10;
    // In Oct '9' gives 9, which is not below 8; in Dec 'b' gives 11. Both are rejected.
    return nDigit < static_cast<int>(base) ? nDigit : -1;
}

}  // namespace

std::optional<std::uint64_t> ParseNumber(std::string_view text, Base base) {
    const auto nBase = static_cast<std::uint64_t>(base);
    std::uint64_t nValue = 0;
    bool bDigits = false;
    for (const char ch : text) {
        if (ch == ' ' || ch == '_')
            continue;
        const int nDigit = DigitValue(ch, base);
        if (nDigit < 0)
            return std::nullopt;
        // value * base + digit fits in 64 bits exactly when value is at most (UINT64_MAX - digit)
        // / base. In Dec, 1844674407370955161 followed by 5 reaches UINT64_MAX, and followed by 6
        // is refused.
        if (nValue > (UINT64_MAX - static_cast<std::uint64_t>(nDigit)) / nBase)
            return std::nullopt;
        nValue = nValue * nBase + static_cast<std::uint64_t>(nDigit);
        bDigits = true;
    }
    if (!bDigits)
        return std::nullopt;
    return nValue;
}

std::string FormatNumber(std::uint64_t nValue, Base base) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const auto nBase = static_cast<std::uint64_t>(base);
    std::string digits;
    do {
        digits += kDigits[nValue % nBase];
        nValue /= nBase;
    } while (nValue != 0);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // The blanks go in while the digits are still lowest first, so groups count from the
        // lowest digit. 37 is "101001" here, "1010 01" once grouped and "10 0101" after the
        // reversal.
        if (base == Base::Bin && i > 0 && i % 4 == 0)
            text += ' ';
        text += digits[i];
    }
    std::reverse(text.begin(), text.end());
    return text;
}
