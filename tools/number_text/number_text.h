#pragma once
// 64-bit values as text in the four bases the companion programs show.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class Base { Hex = 16, Dec = 10, Oct = 8, Bin = 2 };

/// The four bases, in the order the programs show them.
constexpr std::array<Base, 4> ALL_BASES = {Base::Hex, Base::Dec, Base::Oct, Base::Bin};

/// Reads an unsigned value written in base: its digits (either case for hexadecimal), blanks
/// and underscores between them ignored. Nothing when the text has no digit, holds a character
/// that is not a digit of the base, or the value does not fit in 64 bits.
std::optional<std::uint64_t> ParseNumber(std::string_view text, Base base);

/// Writes the value in base: upper-case hexadecimal digits, no prefix, no leading zeros ("0"
/// for zero); binary digits come in groups of four separated by blanks, so long ones stay
/// readable.
std::string FormatNumber(std::uint64_t nValue, Base base);
