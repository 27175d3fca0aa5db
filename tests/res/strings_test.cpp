/*
 * Checks how resource strings are split into newline-separated fields and looked up by id: a
 * parameterized table pins ResStringField's results, including out-of-range and empty cases, and
 * two plain tests tie the child frame's title to the application title and require empty results
 * for ids with no resource of the asked kind.
 */
#include <gtest/gtest.h>

#include "platform/resources.h"
#include "res/resource.h"

namespace {

// The expectation is that ResStringField(str, nField) equals expected; pszName only labels the
// row.
struct FieldCase {
    const char* pszName;
    std::string str;
    int nField;
    std::string expected;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const FieldCase& row, std::ostream* pOut) {
    *pOut << row.pszName;
}

class ResStringFieldTest : public testing::TestWithParam<FieldCase> {};

TEST_P(ResStringFieldTest, PicksTheFieldOrNothing) {
    EXPECT_EQ(ResStringField(GetParam().str, GetParam().nField), GetParam().expected);
}

// Fields are counted from 0 between newlines: in "\nOctopad\nDoc" field 0 is empty, 1 is Octopad
// and 2 is Doc; an index past the last field or below zero gives an empty string.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResStringFieldTest,
    testing::Values(FieldCase{"EmptyFirstField", "\nOctopad\nOctopad", 0, ""},
                    FieldCase{"MiddleField", "\nOctopad\nOctopad", 1, "Octopad"},
                    FieldCase{"LastField", "\nOctopad\nDoc", 2, "Doc"},
                    FieldCase{"PastTheLastField", "\nOctopad\nOctopad", 3, ""},
                    FieldCase{"PromptOfTwoFields", "Open new document\nOpen", 0,
                              "Open new document"},
                    FieldCase{"ShortNameOfTwoFields", "Open new document\nOpen", 1, "Open"},
                    FieldCase{"WholeSingleField", "Hex-mode view", 0, "Hex-mode view"},
                    FieldCase{"AbsentShortName", "Hex-mode view", 1, ""},
                    FieldCase{"AfterTrailingNewline", "Prompt\n", 1, ""},
                    FieldCase{"EmptyString", "", 0, ""},
                    FieldCase{"NegativeField", "a\nb", -1, ""}),
    [](const auto& row) { return std::string(row.param.pszName); });

// A new child frame takes its default title from the second field of its resource string.
TEST(StringTableTest, ChildFrameDefaultTitleIsTheApplicationTitle) {
    const std::string title = ResStringField(LoadResString(IDR_BYTEFRAME), 1);
    // Both sides must be non-empty as well as equal, so an empty title cannot pass by matching an
    // empty application title.
    EXPECT_FALSE(title.empty());
    EXPECT_EQ(title, LoadResString(AFX_IDS_APP_TITLE));
}

// Each loader gives an empty result rather than failing when it has no entry for an id, including
// ids the program knows that have no resource of that kind.
TEST(StringTableTest, UnknownIdsLoadNothing) {
    constexpr UINT kUnknown = 4242;
    EXPECT_EQ(LoadResString(kUnknown), "");
    EXPECT_EQ(LoadResString(ID_EDIT_FINDNEXT), "");
    EXPECT_TRUE(LoadMenuResource(kUnknown).empty());
    EXPECT_TRUE(LoadAcceleratorResource(IDR_BYTEFRAME).empty());
    EXPECT_TRUE(LoadToolBarResource(kUnknown).empty());
    EXPECT_TRUE(LoadToolBarImage(ID_FILE_CLOSE).empty());
}

}  // namespace
