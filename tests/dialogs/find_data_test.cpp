// Find data: the dialog's fields, radios and focus, and the search it starts.

#include <gtest/gtest.h>

#include "dialog_host.h"
#include "res/resource.h"

namespace {

constexpr const char* NOT_FOUND = "Cannot find the string!";

class FindData : public testing::Test {
  protected:
    /// Runs Find data typing strText into field nID (after clicking its radio) and pressing OK.
    void Find(int nRadio, int nField, const std::string& strText) {
        // The capture is by value, so the script keeps its own copies of the radio, the field and
        // the text until the backend runs it.
        m_host.Run(ID_EDIT_FIND, [=](HeadlessDialog& dlg) {
            dlg.Click(nRadio);
            dlg.Clear(nField);
            dlg.Type(nField, strText);
            dlg.Click(IDOK);
        });
    }
    void FindText(const std::string& strText) { Find(IDC_RADIO_TEXT, IDC_FIND_TEXT, strText); }
    void FindHex(const std::string& strHex) { Find(IDC_RADIO_HEX, IDC_FIND_HEX, strHex); }

    DialogHost m_host;
};

TEST_F(FindData, FirstOpenOffersAnEmptyTextField) {
    m_host.Open("abc");
    m_host.Run(ID_EDIT_FIND, [](HeadlessDialog& dlg) {
        EXPECT_EQ(dlg.Title(), "Find data");
        EXPECT_TRUE(dlg.IsChecked(IDC_RADIO_TEXT));
        EXPECT_FALSE(dlg.IsChecked(IDC_RADIO_HEX));
        EXPECT_TRUE(dlg.IsEnabled(IDC_FIND_TEXT));
        EXPECT_FALSE(dlg.IsEnabled(IDC_FIND_HEX));
        EXPECT_EQ(dlg.FocusID(), IDC_FIND_TEXT);
        EXPECT_EQ(dlg.Text(IDC_FIND_TEXT), "");
        EXPECT_EQ(dlg.Text(IDC_FIND_HEX), "");
    });
    EXPECT_FALSE(m_host.IsEnabled(ID_EDIT_FINDNEXT));
}

struct SyncCase {
    const char* name;
    int nTyped;  // the field typed into
    std::string strTyped;
    std::string strOther;  // what the other field shows then
};

// Hex pairs become bytes and bytes become text: 414 leaves out the unpaired digit, blanks between
// pairs are skipped, and the text stops at the first zero byte, so 410042 shows only A.
const SyncCase kSyncCases[] = {
    {"TextToHex", IDC_FIND_TEXT, "Ab", "4162"},
    {"HighCharacterToHex", IDC_FIND_TEXT, "\u00e9\u20ac", "E980"},
    {"HexToText", IDC_FIND_HEX, "4162", "Ab"},
    {"OddDigitLeftOut", IDC_FIND_HEX, "414", "A"},
    {"BlanksBetweenPairs", IDC_FIND_HEX, "41 42", "AB"},
    {"TextEndsAtZeroByte", IDC_FIND_HEX, "410042", "A"},
    {"HexToHighCharacter", IDC_FIND_HEX, "99", "\u2122"},
};

class FindDataSync : public testing::TestWithParam<SyncCase> {};

TEST_P(FindDataSync, TheOtherFieldFollowsAsTheUserTypes) {
    const SyncCase& c = GetParam();
    DialogHost host;
    host.Open("abc");
    const bool bHex = c.nTyped == IDC_FIND_HEX;
    host.Run(ID_EDIT_FIND, [&](HeadlessDialog& dlg) {
        dlg.Click(bHex ? IDC_RADIO_HEX : IDC_RADIO_TEXT);
        EXPECT_EQ(dlg.IsEnabled(IDC_FIND_HEX), bHex);
        EXPECT_EQ(dlg.IsEnabled(IDC_FIND_TEXT), !bHex);
        EXPECT_EQ(dlg.IsChecked(IDC_RADIO_TEXT), !bHex);
        // Type works without Clear here because a freshly opened dialog has both fields empty.
        dlg.Type(c.nTyped, c.strTyped);
        EXPECT_EQ(dlg.Text(bHex ? IDC_FIND_TEXT : IDC_FIND_HEX), c.strOther);
        EXPECT_EQ(dlg.Text(c.nTyped), c.strTyped);
    });
}

INSTANTIATE_TEST_SUITE_P(Dialogs, FindDataSync, testing::ValuesIn(kSyncCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(FindData, FieldsRefuseCharactersPastTheirLimits) {
    m_host.Open("abc");
    m_host.Run(ID_EDIT_FIND, [](HeadlessDialog& dlg) {
        dlg.Type(IDC_FIND_TEXT, std::string(130, 'x'));
        EXPECT_EQ(dlg.Text(IDC_FIND_TEXT).size(), 127u);
        dlg.Click(IDC_RADIO_HEX);
        dlg.Clear(IDC_FIND_HEX);
        dlg.Type(IDC_FIND_HEX, std::string(520, '4'));
        EXPECT_EQ(dlg.Text(IDC_FIND_HEX).size(), 511u);
    });
}

TEST_F(FindData, TextSearchIgnoresAsciiCaseAndKeepsTheMode) {
    CByteView& view = m_host.Open("xxABcdabx");
    // The mode and digit are set first so the test can see that a text search leaves both alone.
    view.SetMode(MODE_DEC);
    view.m_nDigit = 2;
    // In xxABcdabx, ab matches AB at 2 regardless of case. Find next then reaches ab at 6, and a
    // third search finds nothing and leaves the caret at 6.
    FindText("ab");
    EXPECT_EQ(view.m_nCaret, 2u);
    EXPECT_EQ(view.m_nMode, MODE_DEC);
    EXPECT_EQ(view.m_nDigit, 2);
    EXPECT_EQ(view.m_strFind, "ab");
    EXPECT_EQ(view.m_nFindKind, FIND_KIND_TEXT);
    m_host.Run(ID_EDIT_FINDNEXT);
    EXPECT_EQ(view.m_nCaret, 6u);
    m_host.Run(ID_EDIT_FINDNEXT);
    EXPECT_EQ(m_host.TakeBoxes(), std::vector<std::string>{NOT_FOUND});
    EXPECT_EQ(view.m_nCaret, 6u);
}

TEST_F(FindData, HexSearchIsExactAndSwitchesToHex) {
    // The explicit length keeps the zero bytes: x a 00 B A 00 B, so the pattern A 00 B matches
    // only at 4.
    CByteView& view = m_host.Open(std::string("xa\0BA\0B", 7));
    view.SetMode(MODE_TEXT);
    FindHex("41 00 42");  // never the a 00 B at offset 1
    EXPECT_EQ(view.m_nCaret, 4u);
    EXPECT_EQ(view.m_nMode, MODE_HEX);
    EXPECT_EQ(view.m_strFind, std::string("A\0B", 3));
    EXPECT_EQ(view.m_nFindKind, FIND_KIND_HEX);

    // With the caret reset to 0 the search starts over. 41 matches only the A at 4, and no later A
    // exists for Find next.
    view.m_nCaret = 0;
    FindHex("41");  // never the 61 at offset 1
    EXPECT_EQ(view.m_nCaret, 4u);
    m_host.Run(ID_EDIT_FINDNEXT);  // Find next repeats it exactly too
    EXPECT_EQ(m_host.TakeBoxes(), std::vector<std::string>{NOT_FOUND});
}

TEST_F(FindData, FailedHexSearchKeepsTheModeButStoresThePattern) {
    CByteView& view = m_host.Open("abc");
    view.SetMode(MODE_BIN);
    // 7A is not in abc. The caret and mode stay as they were, yet the pattern is stored as z and
    // Find next becomes available.
    FindHex("7A");
    EXPECT_EQ(m_host.TakeBoxes(), std::vector<std::string>{NOT_FOUND});
    EXPECT_EQ(view.m_nMode, MODE_BIN);
    EXPECT_EQ(view.m_nCaret, 0u);
    EXPECT_EQ(view.m_strFind, "z");
    EXPECT_TRUE(m_host.IsEnabled(ID_EDIT_FINDNEXT));
}

TEST_F(FindData, AfterAHexSearchTheDialogOffersHexAndOkRepeatsIt) {
    // The first A 00 B is at 1. Reopening offers the hex radio with an empty hex field, and the
    // text field shows A because text stops at the zero byte. OK with that empty hex field
    // searches the stored pattern again and reaches the second copy at 5.
    CByteView& view = m_host.Open(std::string("-A\0B-A\0B-", 9));
    FindHex("410042");
    ASSERT_EQ(view.m_nCaret, 1u);
    m_host.Run(ID_EDIT_FIND, [](HeadlessDialog& dlg) {
        EXPECT_TRUE(dlg.IsChecked(IDC_RADIO_HEX));
        EXPECT_FALSE(dlg.IsChecked(IDC_RADIO_TEXT));
        EXPECT_TRUE(dlg.IsEnabled(IDC_FIND_HEX));
        EXPECT_FALSE(dlg.IsEnabled(IDC_FIND_TEXT));
        EXPECT_EQ(dlg.FocusID(), IDC_FIND_HEX);
        EXPECT_EQ(dlg.Text(IDC_FIND_HEX), "");
        EXPECT_EQ(dlg.Text(IDC_FIND_TEXT), "A");
        dlg.Click(IDOK);
    });
    EXPECT_EQ(view.m_nCaret, 5u);
    EXPECT_EQ(view.m_strFind, std::string("A\0B", 3));
}

TEST_F(FindData, MalformedHexIsExplainedAndTheDialogStaysOpen) {
    CByteView& view = m_host.Open("xAB");
    m_host.Run(ID_EDIT_FIND, [&](HeadlessDialog& dlg) {
        dlg.Click(IDC_RADIO_HEX);
        // Each bad entry must be refused with exactly one message box, with the dialog left open
        // and the focus back on the hex field: a non-hex digit, an odd count of digits (which
        // still showed A while typing) and a blank inside a pair.
        for (const char* bad : {"41G", "414", "4 1"}) {
            dlg.Clear(IDC_FIND_HEX);
            dlg.Type(IDC_FIND_HEX, bad);
            dlg.Click(IDOK);
            EXPECT_TRUE(dlg.IsOpen()) << bad;
            EXPECT_EQ(dlg.FocusID(), IDC_FIND_HEX);
            ASSERT_EQ(m_host.TakeBoxes().size(), 1u) << bad;
        }
        dlg.Clear(IDC_FIND_HEX);
        dlg.Type(IDC_FIND_HEX, "4142");
        dlg.Click(IDOK);
        EXPECT_FALSE(dlg.IsOpen());
    });
    EXPECT_EQ(view.m_nCaret, 1u);
}

TEST_F(FindData, EmptyPatternOrCancelDoesNothing) {
    CByteView& view = m_host.Open("abcabc");
    FindText("c");
    ASSERT_EQ(view.m_nCaret, 2u);
    // An empty text pattern starts no search and keeps the stored c; Cancel and Escape likewise
    // change nothing.
    FindText("");
    m_host.Run(ID_EDIT_FIND, [](HeadlessDialog& dlg) {
        dlg.Type(IDC_FIND_TEXT, "a");
        dlg.Click(IDCANCEL);
    });
    m_host.Run(ID_EDIT_FIND, [](HeadlessDialog& dlg) { dlg.PressEscape(); });
    EXPECT_EQ(view.m_nCaret, 2u);
    EXPECT_EQ(view.m_strFind, "c");
    EXPECT_TRUE(m_host.TakeBoxes().empty());
}

TEST_F(FindData, TextWithoutAByteIsRefusedAndExplained) {
    CByteView& view = m_host.Open("abc");
    m_host.Run(ID_EDIT_FIND, [&](HeadlessDialog& dlg) {
        // U+0100 has no single byte to stand for it, so OK refuses the text, keeps the dialog open
        // and stores no pattern.
        dlg.Type(IDC_FIND_TEXT, "b\u0100");
        dlg.Click(IDOK);
        EXPECT_TRUE(dlg.IsOpen());
        EXPECT_EQ(dlg.FocusID(), IDC_FIND_TEXT);
    });
    EXPECT_EQ(m_host.TakeBoxes().size(), 1u);
    EXPECT_EQ(view.m_nCaret, 0u);
    EXPECT_EQ(view.m_strFind, "");
}

}  // namespace
