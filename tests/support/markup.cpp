/*
 * Parses the test markup into bytes plus optional caret, selection and match offsets in one
 * left-to-right pass. Each plain character is appended as a byte, and each mark records the
 * current byte count as its offset; raw-byte groups are consumed by ReadRawBytes, which moves the
 * scan to the closing '>'. Mark offsets are gathered into optionals and paired only after the
 * whole text is read. Malformed input ends in Reject, which throws std::invalid_argument quoting
 * the whole text.
 */
#include "markup.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace {

[[noreturn]] void Reject(std::string_view text, const std::string& why) {
    throw std::invalid_argument("markup \"" + std::string(text) + "\": " + why);
}

// Gives the value of one hexadecimal digit in either case, or -1 for any other character, which
// ReadRawBytes treats as a rejection.
int HexDigit(char digit) {
    if (digit >= '0' && digit <= '9') {
        return digit - '0';
    }
    if (digit >= 'a' && digit <= 'f') {
        return digit - 'a' + 10;
    }
    if (digit >= 'A' && digit <= 'F') {
        return digit - 'A' + 10;
    }
    return -1;
}

// Appends the raw bytes written between '<' at text[open] and the next '>'; returns the index
// of that '>'.
std::size_t ReadRawBytes(std::string_view text, std::size_t open,
                         std::vector<std::uint8_t>& bytes) {
    const std::size_t close = text.find('>', open);
    if (close == std::string_view::npos) {
        Reject(text, "'<' without '>'");
    }
    // Spaces may sit between digit pairs, but a pair must be adjacent: "<4 1>" fails because '4'
    // is followed by a space.
    std::size_t i = open + 1;
    bool bAny = false;
    while (i < close) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        const int high = HexDigit(text[i]);
        // A lone digit just before '>' gets low as -1 and is rejected, as in "<4>".
        const int low = i + 1 < close ? HexDigit(text[i + 1]) : -1;
        if (high < 0 || low < 0) {
            Reject(text, "raw bytes need two hexadecimal digits each");
        }
        // For example "c4" gives 12 * 16 + 4 = 196.
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + low));
        bAny = true;
        i += 2;
    }
    if (!bAny) {
        Reject(text, "'<>' holds no byte");
    }
    return close;
}

// Records offset in slot, which a mark may fill only once.
void Place(std::string_view text, char mark, std::optional<std::uint64_t>& slot,
           std::uint64_t offset) {
    if (slot) {
        Reject(text, std::string("'") + mark + "' appears twice");
    }
    slot = offset;
}

// Both marks of a pair or neither.
bool BothOrNeither(std::string_view text, const char* pair, const std::optional<std::uint64_t>& a,
                   const std::optional<std::uint64_t>& b) {
    if (a.has_value() != b.has_value()) {
        Reject(text, std::string("'") + pair + "' needs both marks");
    }
    return a.has_value();
}

}  // namespace

Markup ParseMarkup(std::string_view text) {
    Markup markup;
    std::optional<std::uint64_t> matchBegin, matchEnd, anchor, end;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Marks take no byte, so each records the count of bytes so far: in "ab_" the caret gets
        // 2.
        const std::uint64_t here = markup.bytes.size();
        switch (text[i]) {
            case '_':
                Place(text, '_', markup.caret, here);
                break;
            case '{':
                Place(text, '{', matchBegin, here);
                break;
            case '}':
                // Only the match must open before it closes; brackets may come in either order
                // because the selection keeps which end is the anchor.
                if (!matchBegin) {
                    Reject(text, "'}' before '{'");
                }
                Place(text, '}', matchEnd, here);
                break;
            case '[':
                Place(text, '[', anchor, here);
                break;
            case ']':
                Place(text, ']', end, here);
                break;
            case '<':
                // Returning the index of '>' lets the loop's ++i step past it.
                i = ReadRawBytes(text, i, markup.bytes);
                break;
            // Reject never returns, so this case cannot fall through into default.
            case '>':
                Reject(text, "'>' without '<'");
            default:
                markup.bytes.push_back(static_cast<std::uint8_t>(text[i]));
        }
    }
    // Pairing is checked only after the whole text, so an unclosed '{' or a lone '[' throws here.
    if (BothOrNeither(text, "{}", matchBegin, matchEnd)) {
        markup.match = Markup::Range{*matchBegin, *matchEnd};
    }
    if (BothOrNeither(text, "[]", anchor, end)) {
        markup.selection = Markup::Selection{*anchor, *end};
    }
    return markup;
}

std::vector<std::uint8_t> MarkupBytes(std::string_view text) {
    Markup markup = ParseMarkup(text);
    if (markup.caret || markup.selection || markup.match) {
        Reject(text, "only bytes are expected here");
    }
    return std::move(markup.bytes);
}
