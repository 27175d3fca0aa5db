#pragma once
// The hexadecimal form of a byte pattern, as the Find data dialog shows and reads it.

#include <cstddef>
#include <string>
#include <string_view>

/// Two upper-case hexadecimal digits per byte, with no separator ("Ab" gives "4162").
std::string HexDigitsOf(std::string_view bytes);

/// A hex field read from its start: the bytes of its whole pairs, and why reading stopped.
struct HexFieldReading {
    enum class Stop {
        End,           ///< every character was read: the field spells exactly these bytes
        OddDigit,      ///< a byte has one digit only (before a blank or at the end)
        NotAHexDigit,  ///< the character at nStop is neither a hexadecimal digit nor a blank
    };
    std::string bytes;
    Stop eStop = Stop::End;
    std::size_t nStop = 0;  ///< the byte index in the field where reading stopped
};

/// Reads the pairs of hexadecimal digits of a field (either case); blanks between pairs are
/// ignored, so "41 42" and "4142" are both the two bytes 41 42, zero bytes included.
HexFieldReading ReadHexField(std::string_view field);

/// What to tell the user about a field that does not spell whole bytes; empty when it does.
std::string HexFieldProblem(std::string_view field, const HexFieldReading& reading);
