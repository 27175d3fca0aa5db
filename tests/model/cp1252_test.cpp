#include "model/cp1252.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace {

struct CodePoint {
    std::uint8_t byte;
    char16_t character;
};

// Points checked against the published Windows-1252 table, from each kind of region.
TEST(ModelCp1252, KnownPointsMapBothWays) {
    for (const CodePoint point :
         {CodePoint{0x00, u'\u0000'}, CodePoint{0x41, u'A'}, CodePoint{0x7F, u'\u007F'},
          CodePoint{0x80, u'\u20AC'}, CodePoint{0x82, u'\u201A'}, CodePoint{0x8A, u'\u0160'},
          CodePoint{0x96, u'\u2013'}, CodePoint{0x99, u'\u2122'}, CodePoint{0x9F, u'\u0178'},
          CodePoint{0xA0, u'\u00A0'}, CodePoint{0xA9, u'\u00A9'}, CodePoint{0xFF, u'\u00FF'}}) {
        SCOPED_TRACE(::testing::Message() << "byte " << int{point.byte});
        EXPECT_EQ(Cp1252ToUnicode(point.byte), point.character);
        EXPECT_EQ(UnicodeToCp1252(point.character), std::optional<std::uint8_t>(point.byte));
    }
}

TEST(ModelCp1252, UndefinedBytesStandForTheirOwnControls) {
    for (const std::uint8_t byte : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        EXPECT_EQ(Cp1252ToUnicode(byte), char16_t{byte});
        EXPECT_EQ(UnicodeToCp1252(byte), std::optional<std::uint8_t>(byte));
    }
}

TEST(ModelCp1252, EveryByteRoundTripsThroughADistinctCharacter) {
    std::set<char16_t> seen;
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<std::uint8_t>(b);
        const char16_t character = Cp1252ToUnicode(byte);
        EXPECT_TRUE(seen.insert(character).second) << "byte " << b << " repeats a character";
        EXPECT_EQ(UnicodeToCp1252(character), std::optional<std::uint8_t>(byte)) << "byte " << b;
    }
}

// The C1 controls whose bytes were given to printable characters, and characters the set has no
// room for, must have no byte rather than a wrong one; the last two share their low 16 bits with
// the euro sign and "A", so a character cut to 16 bits would show.
TEST(ModelCp1252, CharactersOutsideTheSetHaveNoByte) {
    for (const char32_t character :
         {U'\u0080', U'\u0099', U'\u009F', U'\u0100', U'\u20AD', U'\u4E2D', U'\uFFFD',
          U'\U0001F600', U'\U000120AC', U'\U00010041'}) {
        EXPECT_EQ(UnicodeToCp1252(character), std::nullopt)
            << "U+" << std::hex << static_cast<std::uint32_t>(character);
    }
}

}  // namespace

namespace {

TEST(ModelCp1252Text, BytesBecomeUtf8UpToTheFirstZero) {
    EXPECT_EQ(Cp1252ToUtf8("Ab\x80\xA9"), "Ab\u20AC\u00A9");
    EXPECT_EQ(Cp1252ToUtf8(std::string("A\0B", 3)), "A");
    EXPECT_EQ(Cp1252ToUtf8(""), "");
}

TEST(ModelCp1252Text, EveryByteButZeroComesBackFromItsUtf8) {
    std::string bytes;
    for (int b = 255; b >= 1; --b)
        bytes += static_cast<char>(b);
    const std::string text = Cp1252ToUtf8(bytes);
    EXPECT_EQ(Utf8ToCp1252(text), std::optional<std::string>(bytes));
    // One, two and three byte sequences back to back, the three byte one last.
    EXPECT_EQ(Cp1252ToUtf8("a\xE9\x80"), "a\u00E9\u20AC");
}

TEST(ModelCp1252Text, Utf8BecomesOneBytePerCharacterOrNothing) {
    EXPECT_EQ(Utf8ToCp1252("Ab\u20AC\u00A9\u2122"), std::optional<std::string>("Ab\x80\xA9\x99"));
    EXPECT_EQ(Utf8ToCp1252(""), std::optional<std::string>(""));
    EXPECT_EQ(Utf8ToCp1252("A\u0100"), std::nullopt);            // no byte for it
    EXPECT_EQ(Utf8ToCp1252("A\xF0\x9F\x98\x80"), std::nullopt);  // past U+FFFF
    EXPECT_EQ(Utf8ToCp1252("A\xC3"), std::nullopt);              // cut short
    EXPECT_EQ(Utf8ToCp1252("\xFF"), std::nullopt);               // not UTF-8 at all
}

}  // namespace
