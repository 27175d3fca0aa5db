#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The single-byte character set used to show and type text is Windows-1252. The five bytes it
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 controls of the same number,
// both ways, so every one of the 256 bytes has exactly one character and back.

// The character shown for byte b.
char16_t Cp1252ToUnicode(std::uint8_t b);

// The byte that stands for c, or nullopt when the character set has none (for instance U+0080,
// whose byte 0x80 is the euro sign, or any character past U+FFFF).
std::optional<std::uint8_t> UnicodeToCp1252(char32_t c);

// Byte strings as text for the user interface, whose strings are UTF-8.

// The UTF-8 text of the bytes, one character each, ending before the first zero byte (a text
// shown in a field cannot hold one).
std::string Cp1252ToUtf8(std::string_view bytes);

// The bytes of a UTF-8 text, one per character, or nullopt when a character has no byte or the
// text is not valid UTF-8.
std::optional<std::string> Utf8ToCp1252(std::string_view text);

// The bytes of a UTF-8 text's characters up to the first one that has no byte (or is malformed).
std::string Utf8ToCp1252Prefix(std::string_view text);
