#pragma once
// The conversions of the base convertor: one value in every form at once.

#include <cstdint>
#include <string>

/// One value as the convertor shows it.
struct RadixForms {
    std::string strHex;
    std::string strDec;
    std::string strOct;
    std::string strBin;
    std::string strLittleEndian;  // bytes in memory order, lowest first: "78 56 34 12"
    std::string strBigEndian;     // bytes highest first: "12 34 56 78"
};

/// The smallest of 1, 2, 4 and 8 bytes that holds the value.
int ByteWidth(std::uint64_t nValue);

/// The value in every form; the byte forms are ByteWidth bytes long.
RadixForms ConvertValue(std::uint64_t nValue);
