// The arithmetic of the two companion programs: numbers as text in four bases, the
// calculator's operations, and the convertor's forms of one value.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "abacus_math.h"
#include "number_text.h"
#include "radix_math.h"

namespace {

// One parse row; name becomes the test name, and a value of nullopt means ParseNumber must refuse
// the text.
struct ParseCase {
    const char* name;
    const char* text;
    Base base;
    std::optional<std::uint64_t> value;
};

// Each base is tested at the 64-bit edge: for example, decimal 18446744073709551615 is 2^64−1, and
// the next number must be refused rather than wrap. Blanks and underscores separate digit groups,
// but text with no digits at all is refused.
const ParseCase kParseCases[] = {
    {"HexEitherCase", "dEaDbEeF", Base::Hex, 0xDEADBEEF},
    {"HexLargest", "FFFF FFFF FFFF FFFF", Base::Hex, UINT64_MAX},
    {"HexOneTooMany", "1 0000 0000 0000 0000", Base::Hex, std::nullopt},
    {"DecLargest", "18446744073709551615", Base::Dec, UINT64_MAX},
    {"DecOneMore", "18446744073709551616", Base::Dec, std::nullopt},
    {"OctLargest", "1777777777777777777777", Base::Oct, UINT64_MAX},
    {"OctNineIsNoDigit", "19", Base::Oct, std::nullopt},
    {"BinGroupsAndUnderscores", "1010_0101 1111", Base::Bin, 0xA5F},
    {"BinTwoIsNoDigit", "102", Base::Bin, std::nullopt},
    {"DecLetterIsNoDigit", "12a", Base::Dec, std::nullopt},
    {"Empty", "", Base::Hex, std::nullopt},
    {"OnlyBlanks", "  _ ", Base::Dec, std::nullopt},
    {"SignIsNoDigit", "-1", Base::Dec, std::nullopt},
};

class NumberParse : public testing::TestWithParam<ParseCase> {};

TEST_P(NumberParse, ReadsDigitsOfTheBaseUpTo64Bits) {
    EXPECT_EQ(ParseNumber(GetParam().text, GetParam().base), GetParam().value);
}

// The lambda names each instantiated test after its row, so a failure reports
// "Tools/NumberParse.DecOneMore" rather than an index.
INSTANTIATE_TEST_SUITE_P(Tools, NumberParse, testing::ValuesIn(kParseCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(NumberFormat, WritesEveryBaseAndReadsBackTheSameValue) {
    // Hex comes out in upper case, zero is a single "0" with no padding, and binary digits are
    // grouped in fours from the right, as 0x1A5 gives "1 1010 0101".
    EXPECT_EQ(FormatNumber(0, Base::Hex), "0");
    EXPECT_EQ(FormatNumber(0, Base::Bin), "0");
    EXPECT_EQ(FormatNumber(0xDEADBEEF, Base::Hex), "DEADBEEF");
    EXPECT_EQ(FormatNumber(UINT64_MAX, Base::Dec), "18446744073709551615");
    EXPECT_EQ(FormatNumber(8, Base::Oct), "10");
    EXPECT_EQ(FormatNumber(0x1A5, Base::Bin), "1 1010 0101");
    // Round trip in all four bases through 1, the top bit alone, a middle value and the largest
    // value.
    for (const std::uint64_t nValue : {std::uint64_t{1}, std::uint64_t{0x8000000000000000},
                                       std::uint64_t{1234567890123}, UINT64_MAX}) {
        for (const Base base : {Base::Hex, Base::Dec, Base::Oct, Base::Bin})
            EXPECT_EQ(ParseNumber(FormatNumber(nValue, base), base), nValue);
    }
}

struct CalcCase {
    const char* name;
    AbacusOp op;
    std::uint64_t a;
    std::uint64_t b;
    std::optional<std::uint64_t> result;
};

// Results wrap modulo 2^64: 0x100000000 × 0x100000001 = 2^64 + 2^32, which leaves 0x100000000.
// Dividing or taking a remainder by zero gives nullopt. A shift of 64 or more gives 0, which the
// plain C++ shift does not define. Not and Negate ignore b.
const CalcCase kCalcCases[] = {
    {"AddWraps", AbacusOp::Add, UINT64_MAX, 2, 1},
    {"SubtractWraps", AbacusOp::Subtract, 1, 2, UINT64_MAX},
    {"MultiplyWraps", AbacusOp::Multiply, 0x100000000, 0x100000001, 0x100000000},
    {"Divide", AbacusOp::Divide, 0xFF, 0x10, 0xF},
    {"DivideByZero", AbacusOp::Divide, 5, 0, std::nullopt},
    {"Remainder", AbacusOp::Remainder, 0xFF, 0x10, 0xF},
    {"RemainderByZero", AbacusOp::Remainder, 5, 0, std::nullopt},
    {"And", AbacusOp::And, 0xF0F0, 0xFF00, 0xF000},
    {"Or", AbacusOp::Or, 0xF0F0, 0x0F00, 0xFFF0},
    {"Xor", AbacusOp::Xor, 0xFF, 0x0F, 0xF0},
    {"ShiftLeftToTheTopBit", AbacusOp::ShiftLeft, 1, 63, 0x8000000000000000},
    {"ShiftLeftBy64IsZero", AbacusOp::ShiftLeft, 1, 64, 0},
    {"ShiftRightByHugeIsZero", AbacusOp::ShiftRight, UINT64_MAX, 1000, 0},
    {"ShiftRight", AbacusOp::ShiftRight, 0x80, 7, 1},
    {"NotIgnoresB", AbacusOp::Not, 0, 12345, UINT64_MAX},
    {"NegateIsTwosComplement", AbacusOp::Negate, 1, 0, UINT64_MAX},
    {"NegateZero", AbacusOp::Negate, 0, 0, 0},
};

class Calculator : public testing::TestWithParam<CalcCase> {};

TEST_P(Calculator, WorksOn64BitValuesLikeTheMachine) {
    const CalcCase& c = GetParam();
    EXPECT_EQ(Calculate(c.op, c.a, c.b), c.result);
}

INSTANTIATE_TEST_SUITE_P(Tools, Calculator, testing::ValuesIn(kCalcCases),
                         [](const auto& row) { return std::string(row.param.name); });

struct ConvertCase {
    const char* name;
    std::uint64_t value;
    const char* little;
    const char* big;
};

// The byte strings use only as many bytes as the value needs, with at least one, so 0x100 gives
// two bytes and 0 gives "00".
const ConvertCase kConvertCases[] = {
    {"Zero", 0, "00", "00"},
    {"OneByte", 0xFF, "FF", "FF"},
    {"TwoBytes", 0x100, "00 01", "01 00"},
    {"FourBytes", 0x12345678, "78 56 34 12", "12 34 56 78"},
    {"EightBytes", 0x0102030405060708, "08 07 06 05 04 03 02 01", "01 02 03 04 05 06 07 08"},
};

class Convertor : public testing::TestWithParam<ConvertCase> {};

TEST_P(Convertor, ShowsTheBytesInBothOrders) {
    const RadixForms forms = ConvertValue(GetParam().value);
    EXPECT_EQ(forms.strLittleEndian, GetParam().little);
    EXPECT_EQ(forms.strBigEndian, GetParam().big);
    // The numeric forms are checked by parsing them back rather than by exact text.
    EXPECT_EQ(ParseNumber(forms.strHex, Base::Hex), GetParam().value);
    EXPECT_EQ(ParseNumber(forms.strDec, Base::Dec), GetParam().value);
    EXPECT_EQ(ParseNumber(forms.strOct, Base::Oct), GetParam().value);
    EXPECT_EQ(ParseNumber(forms.strBin, Base::Bin), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Tools, Convertor, testing::ValuesIn(kConvertCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
