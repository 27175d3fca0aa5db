// Replace data: one occurrence after the caret overwritten, never changing the file's length,
// undone and redone in one step.

#include <gtest/gtest.h>

#include "dialog_host.h"
#include "markup.h"
#include "res/resource.h"

namespace {

// Clears each field before typing so the entries kept from the last Replace do not mix in, then
// presses OK.
void Answer(HeadlessDialog& dlg, const std::string& strFind, const std::string& strWith) {
    dlg.Clear(IDC_FIND_WHAT);
    dlg.Type(IDC_FIND_WHAT, strFind);
    dlg.Clear(IDC_REPLACE_WITH);
    dlg.Type(IDC_REPLACE_WITH, strWith);
    dlg.Click(IDOK);
}

struct ReplaceCase {
    const char* name;
    const char* file;  // caret '_'
    const char* find;
    const char* with;
    const char* after;  // the bytes after Replace, caret '_' where it lands
};

// Replace writes only as many bytes as the match holds: "XY" over "abc" keeps the c, "WXYZ" over
// "ab" is cut to "WX", and an empty replacement writes nothing. The caret goes just past the
// written bytes but never past the last byte, as "-worl_d" shows. é typed in the field matches
// byte E9, and ü writes FC.
const ReplaceCase kReplaceCases[] = {
    {"ShorterReplacement", "_-abc-", "abc", "XY", "-XY_c-"},
    {"LongerReplacementIsCut", "_-ab-", "ab", "WXYZ", "-WX_-"},
    {"EmptyReplacementOnlyMovesTheCaret", "_-ab-", "ab", "", "-_ab-"},
    {"CaseIgnored", "_-HeLLo", "hello", "world", "-worl_d"},
    {"EndsOnTheLastByte", "_-ab", "ab", "cd", "-c_d"},
    {"HighBytes", "_-<e9 e9>", "\u00e9\u00e9", "\u00fc\u00fc", "-<fc>_<fc>"},
};

class ReplaceData : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceData, OverwritesTheNextMatchInPlace) {
    const ReplaceCase& c = GetParam();
    const Markup before = ParseMarkup(c.file);
    const Markup after = ParseMarkup(c.after);
    const std::string strBefore(before.bytes.begin(), before.bytes.end());
    DialogHost host;
    CByteView& view = host.Open(strBefore);
    view.m_nCaret = before.caret.value_or(0);
    view.m_nDigit = 2;

    host.Run(ID_EDIT_REPLACE, [&](HeadlessDialog& dlg) { Answer(dlg, c.find, c.with); });
    EXPECT_EQ(host.Shown(64), std::string(after.bytes.begin(), after.bytes.end()));
    EXPECT_EQ(view.m_nCaret, after.caret.value_or(0));
    EXPECT_EQ(view.m_nDigit, 2);
    EXPECT_EQ(view.m_nMode, MODE_HEX);
    // The replacement is only on screen; the disk changes only at the save below.
    EXPECT_EQ(host.Disk(), strBefore);
    EXPECT_TRUE(host.TakeBoxes().empty());

    host.Run(ID_EDIT_UNDO);
    EXPECT_EQ(host.Shown(64), strBefore);
    host.Run(ID_EDIT_REDO);
    EXPECT_EQ(host.Shown(64), std::string(after.bytes.begin(), after.bytes.end()));
    host.Run(ID_FILE_SAVE);
    EXPECT_EQ(host.Disk(), std::string(after.bytes.begin(), after.bytes.end()));
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ReplaceData, testing::ValuesIn(kReplaceCases),
                         [](const auto& row) { return std::string(row.param.name); });

class Replace : public testing::Test {
  protected:
    DialogHost m_host;
};

// The search starts one byte after the caret: the first Replace finds "ab" at 1 and leaves the
// caret at 3, so the second, starting at 4, misses the "ab" that begins at 3.
TEST_F(Replace, NextSearchStartsAfterTheCaretThatFollowsTheReplacement) {
    CByteView& view = m_host.Open("xabab");
    m_host.Run(ID_EDIT_REPLACE, [](HeadlessDialog& dlg) { Answer(dlg, "ab", "cd"); });
    EXPECT_EQ(m_host.Shown(5), "xcdab");
    EXPECT_EQ(view.m_nCaret, 3u);
    m_host.Run(ID_EDIT_REPLACE, [](HeadlessDialog& dlg) {
        // Pre-filled with the last entries, the focus in "Find what:".
        EXPECT_EQ(dlg.Title(), "Replace data");
        EXPECT_EQ(dlg.Text(IDC_FIND_WHAT), "ab");
        EXPECT_EQ(dlg.Text(IDC_REPLACE_WITH), "cd");
        EXPECT_EQ(dlg.FocusID(), IDC_FIND_WHAT);
        dlg.PressEnter();
    });
    EXPECT_EQ(m_host.TakeBoxes(), std::vector<std::string>{"Cannot find the string!"});
    EXPECT_EQ(m_host.Shown(5), "xcdab");
    EXPECT_EQ(view.m_nCaret, 3u);
}

// Three runs that must change nothing: no match shows one box, an empty Find what shows none, and
// Escape drops the typed "ab", so the stored entries stay zz and yy.
TEST_F(Replace, NoMatchEmptyFindOrCancelChangesNothing) {
    CByteView& view = m_host.Open("xabc");
    m_host.Run(ID_EDIT_REPLACE, [](HeadlessDialog& dlg) { Answer(dlg, "zz", "yy"); });
    EXPECT_EQ(m_host.TakeBoxes(), std::vector<std::string>{"Cannot find the string!"});
    EXPECT_EQ(view.m_strReplFind, "zz");  // stored before the search
    m_host.Run(ID_EDIT_REPLACE, [](HeadlessDialog& dlg) { Answer(dlg, "", "yy"); });
    m_host.Run(ID_EDIT_REPLACE, [](HeadlessDialog& dlg) {
        dlg.Clear(IDC_FIND_WHAT);
        dlg.Type(IDC_FIND_WHAT, "ab");
        dlg.PressEscape();
    });
    EXPECT_TRUE(m_host.TakeBoxes().empty());
    EXPECT_EQ(view.m_strReplFind, "zz");
    EXPECT_EQ(view.m_strReplWith, "yy");
    EXPECT_EQ(m_host.Shown(4), "xabc");
    EXPECT_FALSE(view.HasPendingChanges());
    EXPECT_FALSE(m_host.IsEnabled(ID_EDIT_UNDO));
}

// An empty replacement moves the caret to the match at 2 and still records one undo step; undoing
// it puts the caret back at 2 even after it was moved to 0.
TEST_F(Replace, EmptyReplacementStillPushesOneRecordThatMovesTheCaretBack) {
    CByteView& view = m_host.Open("xxab");
    m_host.Run(ID_EDIT_REPLACE, [](HeadlessDialog& dlg) { Answer(dlg, "ab", ""); });
    EXPECT_EQ(view.m_nCaret, 2u);
    view.m_nCaret = 0;
    m_host.Run(ID_EDIT_UNDO);
    EXPECT_EQ(view.m_nCaret, 2u);
    EXPECT_FALSE(view.HasPendingChanges());
}

// A 200-byte pattern after "-" and 5000 dots matches at 5001; the one byte R is written there and
// the caret lands at 5002.
TEST_F(Replace, LongPatternsWork) {
    const std::string strFind(200, 'q');
    CByteView& view = m_host.Open("-" + std::string(5000, '.') + strFind + "-");
    m_host.Run(ID_EDIT_REPLACE, [&](HeadlessDialog& dlg) { Answer(dlg, strFind, "R"); });
    EXPECT_EQ(view.m_nCaret, 5002u);
    // Bytes 5000 to 5002 are the last dot, the R, and the pattern's second q, left as it was.
    EXPECT_EQ(m_host.Shown(5003).substr(5000), ".Rq");
}

}  // namespace
