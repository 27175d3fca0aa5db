#pragma once

#include <cstdint>
#include <optional>

// The single-byte character set used to show and type text is Windows-1252. The five bytes it
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 controls of the same number,
// both ways, so every one of the 256 bytes has exactly one character and back.

// The character shown for byte b.
char16_t Cp1252ToUnicode(std::uint8_t b);

// The byte that stands for c, or nullopt when the character set has none (for instance U+0080,
// whose byte 0x80 is the euro sign, or any character past U+FFFF).
std::optional<std::uint8_t> UnicodeToCp1252(char32_t c);
