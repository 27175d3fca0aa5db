/*
 * Tests the markup reader in three groups: a table of well-formed texts with the bytes and marks
 * each must yield, a table of malformed texts that must each throw std::invalid_argument, and a
 * check that MarkupBytes accepts raw bytes but refuses any position mark. Each table row carries a
 * name that becomes the instantiated test's name.
 */
#include "markup.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The expected result of parsing text; an empty optional means that mark must be absent, and Range
// and Selection compare by value through their defaulted operator==.
struct ReadCase {
    const char* name;
    const char* text;
    Bytes bytes;
    std::optional<std::uint64_t> caret;
    std::optional<Markup::Selection> selection;
    std::optional<Markup::Range> match;
};

class SupportMarkupRead : public ::testing::TestWithParam<ReadCase> {};

// All four fields are compared, so a row also asserts that the marks it leaves empty do not
// appear.
TEST_P(SupportMarkupRead, GivesBytesAndMarks) {
    const ReadCase& row = GetParam();
    const Markup markup = ParseMarkup(row.text);
    EXPECT_EQ(markup.bytes, row.bytes);
    EXPECT_EQ(markup.caret, row.caret);
    EXPECT_EQ(markup.selection, row.selection);
    EXPECT_EQ(markup.match, row.match);
}

// In AllMarksTogether the marks overlap freely: in "[_a{b]c}" both '[' and '_' sit at 0 before
// 'a', '{' at 1, ']' at 2 and '}' at 3; in EmptySelectionAndMatch paired marks with nothing
// between them give equal offsets, here 1 and 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SupportMarkupRead,
    ::testing::Values(
        ReadCase{
            "CaretAndMatch", "_ab{AB}c", {'a', 'b', 'A', 'B', 'c'}, 0, {}, Markup::Range{2, 4}},
        ReadCase{"CaretAtEnd", "ab_", {'a', 'b'}, 2, {}, {}},
        ReadCase{"SelectionForwards",
                 "ab[cd]e",
                 {'a', 'b', 'c', 'd', 'e'},
                 {},
                 Markup::Selection{2, 4},
                 {}},
        ReadCase{"SelectionBackwards",
                 "ab]cd[e",
                 {'a', 'b', 'c', 'd', 'e'},
                 {},
                 Markup::Selection{4, 2},
                 {}},
        ReadCase{"EmptySelectionAndMatch",
                 "a[]{}b",
                 {'a', 'b'},
                 {},
                 Markup::Selection{1, 1},
                 Markup::Range{1, 1}},
        ReadCase{"RawBytesCountAsBytes", "x<00><c4>_y", {'x', 0x00, 0xC4, 'y'}, 3, {}, {}},
        ReadCase{"SeveralRawBytesInOnePair", "<41 00 42>", {0x41, 0x00, 0x42}, {}, {}, {}},
        ReadCase{"UpperCaseHexDigits", "<FF>", {0xFF}, {}, {}, {}},
        ReadCase{"MarksWrittenAsRawBytes",
                 "<5f 7b 7d 5b 5d 3c 3e>",
                 {'_', '{', '}', '[', ']', '<', '>'},
                 {},
                 {},
                 {}},
        ReadCase{"AllMarksTogether",
                 "[_a{b]c}",
                 {'a', 'b', 'c'},
                 0,
                 Markup::Selection{0, 2},
                 Markup::Range{1, 3}}),
    [](const auto& row) { return std::string(row.param.name); });

// A text that ParseMarkup must refuse; only the exception type is checked, not its message.
struct BadCase {
    const char* name;
    const char* text;
};

class SupportMarkupReject : public ::testing::TestWithParam<BadCase> {};

TEST_P(SupportMarkupReject, Throws) {
    EXPECT_THROW(ParseMarkup(GetParam().text), std::invalid_argument);
}

// Each row breaks one rule: a repeated mark, an unclosed or reversed match, a half selection, or a
// raw-byte fault such as no closing '>', an odd digit, a non-hex digit, an empty group or a '>'
// with no '<'.
INSTANTIATE_TEST_SUITE_P(
    Cases, SupportMarkupReject,
    ::testing::Values(BadCase{"TwoCarets", "a_b_"}, BadCase{"MatchNotClosed", "{ab"},
                      BadCase{"MatchClosedFirst", "a}b{"}, BadCase{"SelectionHalf", "a[b"},
                      BadCase{"RawNotClosed", "<41"}, BadCase{"RawOddDigit", "<4>"},
                      BadCase{"RawNotHex", "<zz>"}, BadCase{"RawEmpty", "<>"},
                      BadCase{"StrayClose", "a>"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(SupportMarkupBytes, RefusesMarks) {
    // The raw byte 00 passes through as a zero byte, while the caret and the match each make
    // MarkupBytes throw even though the text parses.
    EXPECT_EQ(MarkupBytes("a<00>b"), (Bytes{'a', 0x00, 'b'}));
    EXPECT_THROW(MarkupBytes("_ab"), std::invalid_argument);
    EXPECT_THROW(MarkupBytes("{ab}"), std::invalid_argument);
}

}  // namespace
