// The Window menu's entries for the open child frames.

#include <gtest/gtest.h>

#include "platform/window_list.h"

namespace {

struct CaptionCase {
    const char* name;
    int nNumber;
    const char* title;
    const char* caption;
};

const CaptionCase kCaptionCases[] = {
    {"FirstTakesItsDigit", 1, "/tmp/a.bin", "&1 /tmp/a.bin"},
    {"NinthIsTheLastWithADigit", 9, "b", "&9 b"},
    // "&10" would give the tenth window the mnemonic of the first.
    {"TenthHasNoMnemonic", 10, "c", "10 c"},
    {"AmpersandsInTheTitleShowAsThemselves", 2, "R&D&&x", "&2 R&&D&&&&x"},
};

class WindowList : public testing::TestWithParam<CaptionCase> {};

TEST_P(WindowList, NumbersOnlyTheFirstNineAsMnemonics) {
    EXPECT_EQ(WindowListCaption(GetParam().nNumber, GetParam().title), GetParam().caption);
}

INSTANTIATE_TEST_SUITE_P(Platform, WindowList, testing::ValuesIn(kCaptionCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
