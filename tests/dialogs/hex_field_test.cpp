// Reading the hex field of Find data: exactly the bytes its pairs spell.

#include "dialogs/hex_field.h"

#include <gtest/gtest.h>

namespace {

using Stop = HexFieldReading::Stop;

// One row per field: what is typed, the bytes reading must yield, and the reason reading must give
// for stopping.
struct HexCase {
    const char* name;
    std::string field;
    std::string bytes;
    Stop eStop;
};

// Rows that stop early keep the whole pairs read before the fault: "414" gives "A" with OddDigit,
// and in "4 1" the blank splits the only pair, so nothing is read.
const HexCase kHexCases[] = {
    {"Pairs", "4162", "Ab", Stop::End},
    {"BlanksBetweenPairs", " 41 42\t43 ", "ABC", Stop::End},
    {"ZeroBytesKept", "410042", std::string("A\0B", 3), Stop::End},
    {"BothCasesOfDigits", "4a6BfF", "\x4a\x6b\xff", Stop::End},
    {"Empty", "", "", Stop::End},
    {"LastDigitAlone", "414", "A", Stop::OddDigit},
    {"BlankInsideAPair", "4 1", "", Stop::OddDigit},
    {"NotADigit", "41G2", "A", Stop::NotAHexDigit},
    {"PrefixIsNotADigit", "0x41", "", Stop::NotAHexDigit},
};

class HexFieldTest : public testing::TestWithParam<HexCase> {};

TEST_P(HexFieldTest, ReadsWholePairsAndSaysWhyItStopped) {
    const HexCase& c = GetParam();
    const HexFieldReading reading = ReadHexField(c.field);
    EXPECT_EQ(reading.bytes, c.bytes);
    EXPECT_EQ(reading.eStop, c.eStop);
    // A problem text is expected exactly when reading stopped before End; a clean read, the empty
    // field included, gives an empty one.
    EXPECT_EQ(HexFieldProblem(c.field, reading).empty(), c.eStop == Stop::End);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, HexFieldTest, testing::ValuesIn(kHexCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(HexField, ProblemQuotesTheWholeCharacter) {
    // é takes two bytes in UTF-8, and the message must quote the character whole.
    const std::string field = "41\u00e9";
    EXPECT_NE(HexFieldProblem(field, ReadHexField(field)).find("\"\u00e9\""), std::string::npos);
}

TEST(HexField, DigitsAreUpperCasePairsWithoutSeparator) {
    // The explicit length keeps the zero byte, which must come out as "00".
    EXPECT_EQ(HexDigitsOf(std::string("Ab\0\xff", 4)), "416200FF");
    EXPECT_EQ(HexDigitsOf(""), "");
}

}  // namespace
