/*
 * Converts between byte patterns and the hex digits the Find data dialog shows. ReadHexField walks
 * a field once, pairing digits, skipping blanks between pairs, and noting where and why it
 * stopped. HexFieldProblem turns that stop into a warning that quotes the offending character
 * whole.
 */
#include "dialogs/hex_field.h"

#include "model/hex_digit.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The whole UTF-8 character that starts at nAt, so a message quotes what the user typed.
std::string_view CharacterAt(std::string_view text, std::size_t nAt) {
    std::size_t nEnd = nAt + 1;
    while (nEnd < text.size() && (static_cast<unsigned char>(text[nEnd]) & 0xC0) == 0x80)
        ++nEnd;
    return text.substr(nAt, nEnd - nAt);
}

}  // namespace

std::string HexDigitsOf(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string digits;
    digits.reserve(bytes.size() * 2);
    for (const char b : bytes) {
        const auto value = static_cast<unsigned char>(b);
        // The high nibble comes first, so byte 0xA5 gives 'A' then '5'.
        digits += kDigits[value >> 4];
        digits += kDigits[value & 0x0F];
    }
    return digits;
}

HexFieldReading ReadHexField(std::string_view field) {
    HexFieldReading reading;
    int nHigh = -1;  // the first digit of a byte still waiting for its second
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        const int nValue = HexDigitValue(c);
        // A blank is skipped only between pairs. In "4 1", the blank after the lone 4 stops
        // reading with OddDigit at index 1.
        if (nValue >= 0 && nHigh >= 0) {
            reading.bytes += static_cast<char>(nHigh * 16 + nValue);
            nHigh = -1;
        } else if (nValue >= 0) {
            nHigh = nValue;
        } else if (!IsBlank(c) || nHigh >= 0) {
            // Any other character stops reading, even after complete pairs. For example, "41G"
            // keeps the byte 0x41 and stops with NotAHexDigit at index 2.
            reading.eStop =
                IsBlank(c) ? HexFieldReading::Stop::OddDigit : HexFieldReading::Stop::NotAHexDigit;
            reading.nStop = i;
            return reading;
        }
    }
    // An unpaired digit at the very end is also OddDigit, with nStop at the field's length.
    if (nHigh >= 0)
        reading.eStop = HexFieldReading::Stop::OddDigit;
    reading.nStop = field.size();
    return reading;
}

std::string HexFieldProblem(std::string_view field, const HexFieldReading& reading) {
    switch (reading.eStop) {
        case HexFieldReading::Stop::End:
            return {};
        case HexFieldReading::Stop::OddDigit:
            return "A byte in the hex field has only one digit. Type each byte as two "
                   "hexadecimal digits, for example 41 42.";
        case HexFieldReading::Stop::NotAHexDigit:
            return "The hex field holds \"" + std::string(CharacterAt(field, reading.nStop)) +
                   "\", which is not a hexadecimal digit. Type each byte as two digits from 0 "
                   "to 9 and A to F, for example 41 42.";
    }
    // This is reached only for a Stop value outside the enum.
    return {};
}
