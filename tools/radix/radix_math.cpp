/*
 * Computes the convertor's six forms of one value: the four base texts from FormatNumber, and two
 * listings of its bytes, lowest first and highest first, ByteWidth bytes long.
 */
#include "radix_math.h"

#include <cstdio>

#include "number_text.h"

namespace {

/// nBytes bytes of the value as two hexadecimal digits each, blank-separated, lowest first
/// when bLittle.
std::string Bytes(std::uint64_t nValue, int nBytes, bool bLittle) {
    std::string text;
    for (int i = 0; i < nBytes; ++i) {
        // Byte i is counted from the low end for little-endian, from the high end otherwise:
        // 0x1234 in two bytes gives "34 12" and "12 34".
        const int nShift = 8 * (bLittle ? i : nBytes - 1 - i);
        char pair[3];
        // Two hexadecimal digits and the terminating null fill the three chars of pair.
        std::snprintf(pair, sizeof pair, "%02X", static_cast<unsigned>((nValue >> nShift) & 0xFF));
        if (!text.empty())
            text += ' ';
        text += pair;
    }
    return text;
}

}  // namespace

// 0 and 0xFF take one byte, 0x100 takes two, 0x10000 takes four and 0x100000000 takes eight; 3
// bytes are never used.
int ByteWidth(std::uint64_t nValue) {
    if (nValue <= 0xFF)
        return 1;
    if (nValue <= 0xFFFF)
        return 2;
    if (nValue <= 0xFFFFFFFF)
        return 4;
    return 8;
}

RadixForms ConvertValue(std::uint64_t nValue) {
    const int nBytes = ByteWidth(nValue);
    return {FormatNumber(nValue, Base::Hex), FormatNumber(nValue, Base::Dec),
            FormatNumber(nValue, Base::Oct), FormatNumber(nValue, Base::Bin),
            Bytes(nValue, nBytes, true),     Bytes(nValue, nBytes, false)};
}
