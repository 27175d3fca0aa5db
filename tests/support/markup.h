#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Markup writes the bytes of a small file together with the caret, a selection and an expected
// match, so that a caret, selection or search case reads at a glance:
//
//   "_ab{AB}c"      the bytes "abABc", caret on offset 0, expected match [2, 4)
//   "ab[cd]e"       the bytes "abcde", selection anchored at 2 and ending at 4
//   "ab]cd[e"       the same bytes, selection anchored at 4 and ending at 2 (dragged leftwards)
//   "x<00><c4>_y"   the bytes 78 00 C4 79, caret on offset 3
//   "<41 00 42>"    the bytes 41 00 42: one pair of angle brackets may hold several bytes
//
// Every character stands for its own byte except these marks, which take no byte:
//   '_'       the caret: it sits on the byte that follows (at the end when nothing follows)
//   '{' '}'   the first byte of the expected match and the position just past its last byte
//   '[' ']'   the selection's anchor ('[') and its moving end (']'), in either order
//   '<' '>'   raw bytes in hexadecimal, two digits each, upper or lower case, spaces between
// A mark's own character is written as a raw byte: "<5f>" for '_', "<7b>" for '{', and so on.
// Each mark may appear at most once; bad markup throws std::invalid_argument naming the fault.
struct Markup {
    // The start and end of a match, end exclusive.
    struct Range {
        std::uint64_t nBegin = 0;
        std::uint64_t nEnd = 0;
        bool operator==(const Range&) const = default;
    };
    // Where a selection was anchored and where it ends; equal offsets make an empty selection.
    struct Selection {
        std::uint64_t nAnchor = 0;
        std::uint64_t nEnd = 0;
        bool operator==(const Selection&) const = default;
    };

    std::vector<std::uint8_t> bytes;
    std::optional<std::uint64_t> caret;
    std::optional<Selection> selection;
    std::optional<Range> match;
};

// Reads text as described above.
Markup ParseMarkup(std::string_view text);

// The bytes of text alone, for patterns and file contents that carry no marks; the same rules
// as ParseMarkup, and any mark but raw bytes throws std::invalid_argument.
std::vector<std::uint8_t> MarkupBytes(std::string_view text);
