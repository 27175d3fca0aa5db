// What each typed character makes of the caret byte, per mode and digit.

#include "view/byte_entry.h"

#include <gtest/gtest.h>

#include "view/display_mode.h"

namespace {

// One keystroke: nMode is the display mode, bInText says whether the caret is in the character
// column, nDigit is the 1-based digit within the cell, and old is the byte before the key.
struct EntryCase {
    const char* name;
    int nMode;
    bool bInText;
    int nDigit;
    std::uint8_t old;
    char32_t ch;
    std::optional<std::uint8_t> expected;  // nothing: the keystroke is ignored
};

class ByteEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(ByteEntry, GivesTheNewValueOrRefuses) {
    const EntryCase& c = GetParam();
    EXPECT_EQ(TypedByte(c.nMode, c.bInText, c.nDigit, c.old, c.ch), c.expected);
}

// In hex, a non-hex letter gives back old unchanged rather than nothing. In decimal, a digit is
// refused when the result would pass 255: units 6 over 250 gives 256, and hundreds 2 over 56 gives
// 256. In binary, digit n sets bit 8−n. In the character column the byte is the Windows-1252 code,
// so the euro sign gives 0x80. A character with no code is refused, and so is a number cell in
// MODE_TEXT.
INSTANTIATE_TEST_SUITE_P(
    Modes, ByteEntry,
    testing::Values(
        EntryCase{"HexHighHalf", MODE_HEX, false, 1, 0x3A, U'b', 0xBA},
        EntryCase{"HexLowHalf", MODE_HEX, false, 2, 0xBA, U'7', 0xB7},
        EntryCase{"HexUpperCaseLetter", MODE_HEX, false, 2, 0x30, U'F', 0x3F},
        EntryCase{"HexNonDigitCountsButKeeps", MODE_HEX, false, 1, 0x3A, U'g', 0x3A},
        EntryCase{"DecUnitsRefusedAbove255", MODE_DEC, false, 3, 250, U'6', std::nullopt},
        EntryCase{"DecUnitsUpTo255", MODE_DEC, false, 3, 250, U'5', 255},
        EntryCase{"DecHundredsNeverThree", MODE_DEC, false, 1, 0, U'3', std::nullopt},
        EntryCase{"DecHundredsTwoWhenTailAtMost55", MODE_DEC, false, 1, 55, U'2', 255},
        EntryCase{"DecHundredsTwoRefusedAbove55", MODE_DEC, false, 1, 56, U'2', std::nullopt},
        EntryCase{"DecTensSixRefusedIn200s", MODE_DEC, false, 2, 200, U'6', std::nullopt},
        EntryCase{"DecTensFiveRefusedWithUnitsAbove5", MODE_DEC, false, 2, 206, U'5', std::nullopt},
        EntryCase{"DecTensFive", MODE_DEC, false, 2, 205, U'5', 255},
        EntryCase{"DecTensInSmallByte", MODE_DEC, false, 2, 7, U'9', 97},
        EntryCase{"DecNonDigitIgnored", MODE_DEC, false, 1, 7, U'x', std::nullopt},
        EntryCase{"BinFirstDigitIsTopBit", MODE_BIN, false, 1, 0x00, U'1', 0x80},
        EntryCase{"BinLastDigitIsBottomBit", MODE_BIN, false, 8, 0x00, U'1', 0x01},
        EntryCase{"BinClearsABit", MODE_BIN, false, 1, 0xFF, U'0', 0x7F},
        EntryCase{"BinOtherDigitIgnored", MODE_BIN, false, 3, 0x00, U'2', std::nullopt},
        EntryCase{"CharacterColumnTakesTheCode", MODE_HEX, true, 2, 0x00, U'A', 0x41},
        EntryCase{"CharacterAsWindows1252", MODE_TEXT, true, 1, 0x00, U'\u20AC', 0x80},
        EntryCase{"CharacterWithoutACodeIgnored", MODE_DEC, true, 1, 0x00, U'\u4E2D', std::nullopt},
        EntryCase{"NumberCellInTextModeIgnored", MODE_TEXT, false, 1, 0x00, U'1', std::nullopt}),
    [](const testing::TestParamInfo<EntryCase>& row) { return std::string(row.param.name); });

}  // namespace
