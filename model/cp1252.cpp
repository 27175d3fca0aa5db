#include "model/cp1252.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>

namespace {

// Bytes 0x80 to 0x9F are the only ones whose character differs from the byte's own number.
constexpr std::array<char16_t, 32> kHighControls = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

constexpr std::uint8_t kHighFirst = 0x80;
constexpr std::uint8_t kHighLast = 0x9F;

constexpr std::array<char16_t, 256> BuildTable() {
    std::array<char16_t, 256> table{};
    for (std::size_t b = 0; b < table.size(); ++b) {
        table[b] = static_cast<char16_t>(b);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        table[kHighFirst + i] = kHighControls[i];
    }
    return table;
}

constexpr std::array<char16_t, 256> kToUnicode = BuildTable();

}  // namespace

char16_t Cp1252ToUnicode(std::uint8_t b) {
    return kToUnicode[b];
}

std::optional<std::uint8_t> UnicodeToCp1252(char32_t c) {
    // Below 0x100 a character outside 0x80..0x9F is its own byte; inside it, only the five
    // undefined bytes keep their own number, which the table search below finds.
    if (c <= 0xFF && (c < kHighFirst || c > kHighLast)) {
        return static_cast<std::uint8_t>(c);
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c) {
            return static_cast<std::uint8_t>(kHighFirst + i);
        }
    }
    return std::nullopt;
}

namespace {

void AppendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes the character at text[i] and steps i past it; nullopt on a malformed sequence.
std::optional<char32_t> NextUtf8(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80)
        return lead;
    int nMore = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        nMore = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        nMore = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        nMore = 3;
        c = lead & 0x07;
    } else {
        return std::nullopt;
    }
    for (; nMore > 0; --nMore) {
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return c;
}

}  // namespace

namespace {

/// The UTF-8 sequence of every byte's character: its length first, then up to three bytes.
using Utf8Sequences = std::array<std::array<char, 4>, 256>;

Utf8Sequences BuildUtf8Sequences() {
    Utf8Sequences sequences{};
    for (int b = 0; b < 256; ++b) {
        std::string text;
        AppendUtf8(text, Cp1252ToUnicode(static_cast<std::uint8_t>(b)));
        sequences[b][0] = static_cast<char>(text.size());
        std::copy(text.begin(), text.end(), sequences[b].begin() + 1);
    }
    return sequences;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    static const Utf8Sequences sequences = BuildUtf8Sequences();
    const std::size_t n = std::min(bytes.size(), bytes.find('\0'));
    std::size_t nLength = 0;
    for (std::size_t i = 0; i < n; ++i)
        nLength += static_cast<std::size_t>(sequences[static_cast<std::uint8_t>(bytes[i])][0]);
    // Made once at its final length (plus room for the last character's three bytes), so the
    // loop never grows the text: each character writes three bytes and keeps its own.
    std::string text(nLength + 2, '\0');
    char* pOut = text.data();
    for (std::size_t i = 0; i < n; ++i) {
        const std::array<char, 4>& seq = sequences[static_cast<std::uint8_t>(bytes[i])];
        std::memcpy(pOut, seq.data() + 1, 3);
        pOut += seq[0];
    }
    text.resize(nLength);
    return text;
}

namespace {

// The bytes of the text's characters up to the first without one; pComplete tells whether the
// whole text converted.
std::string ConvertUtf8(std::string_view text, bool* pComplete) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size();) {
        const std::optional<char32_t> c = NextUtf8(text, i);
        const std::optional<std::uint8_t> b = c ? UnicodeToCp1252(*c) : std::nullopt;
        if (!b) {
            *pComplete = false;
            return bytes;
        }
        bytes += static_cast<char>(*b);
    }
    *pComplete = true;
    return bytes;
}

}  // namespace

std::optional<std::string> Utf8ToCp1252(std::string_view text) {
    bool bComplete = false;
    std::string bytes = ConvertUtf8(text, &bComplete);
    if (!bComplete)
        return std::nullopt;
    return bytes;
}

std::string Utf8ToCp1252Prefix(std::string_view text) {
    bool bComplete = false;
    return ConvertUtf8(text, &bComplete);
}
