// Find next: where the next match is, what the view does to show it, and when it may run.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>

#include "child_process.h"
#include "dialog_host.h"
#include "markup.h"
#include "platform/headless/headless_progress.h"
#include "res/resource.h"

namespace {

struct FindNextCase {
    const char* name;
    const char* file;     // caret '_', expected match '{' '}', none when there is no match
    const char* pattern;  // markup bytes
    int nKind;
};

// The search starts one byte past the caret, and a match must fit before the end. In aa_aa the aa
// at the caret is skipped, and one starting at 3 would run past the fifth byte, so nothing is
// found. Case folds only for ASCII letters, and hex patterns match exactly.
const FindNextCase kFindNextCases[] = {
    {"FirstOfOverlapping", "_a{aa}a", "aa", FIND_KIND_TEXT},
    {"SecondOfOverlapping", "a_a{aa}", "aa", FIND_KIND_TEXT},
    {"NoThirdOfOverlapping", "aa_aa", "aa", FIND_KIND_TEXT},
    {"MatchAtCaretSkipped", "_ab{ab}", "ab", FIND_KIND_TEXT},
    {"MatchEndsOnLastByte", "_xx{abc}", "abc", FIND_KIND_TEXT},
    {"PatternRunsPastTheEnd", "_xxab", "abc", FIND_KIND_TEXT},
    {"CaretOnLastByte", "abc_d", "d", FIND_KIND_TEXT},
    {"AsciiCaseIgnored", "_x{AbC}", "abc", FIND_KIND_TEXT},
    {"OnlyAsciiCaseIgnored", "_x<c4>", "<e4>", FIND_KIND_TEXT},
    {"ZerosNeverMatchLetters", "_<00 00 00 00>", "a", FIND_KIND_TEXT},
    {"HexIsExact", "_a{A}", "A", FIND_KIND_HEX},
    {"HexWithZeroByte", "_A<00>C{A<00>B}", "<41 00 42>", FIND_KIND_HEX},
    {"EmptyFile", "_", "a", FIND_KIND_TEXT},
};

class FindNext : public testing::TestWithParam<FindNextCase> {};

TEST_P(FindNext, StopsOnTheNextMatchAfterTheCaret) {
    const FindNextCase& c = GetParam();
    const Markup file = ParseMarkup(c.file);
    const std::vector<std::uint8_t> pattern = MarkupBytes(c.pattern);
    DialogHost host;
    CByteView& view = host.Open({file.bytes.begin(), file.bytes.end()});
    // A file without a caret mark searches from 0. The pattern and kind are set directly, so Find
    // next runs without any dialog.
    view.m_nCaret = file.caret.value_or(0);
    view.m_strFind.assign(pattern.begin(), pattern.end());
    view.m_nFindKind = c.nKind;
    // nTop is kept so that a failed search can be shown not to scroll.
    const FileOffset nTop = view.m_nTop;

    host.Run(ID_EDIT_FINDNEXT);
    if (file.match) {
        EXPECT_EQ(view.m_nCaret, file.match->nBegin);
        EXPECT_TRUE(host.TakeBoxes().empty());
    } else {
        EXPECT_EQ(view.m_nCaret, file.caret.value_or(0));
        EXPECT_EQ(view.m_nTop, nTop);
        EXPECT_EQ(host.TakeBoxes(), std::vector<std::string>{"Cannot find the string!"});
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, FindNext, testing::ValuesIn(kFindNextCases),
                         [](const auto& row) { return std::string(row.param.name); });

class FindNextView : public testing::Test {
  protected:
    /// A file of nRows hex rows of '.' with "key" at each of the offsets.
    CByteView& OpenRows(int nRows, std::initializer_list<FileOffset> keys) {
        // Each row holds 16 bytes, so offset 3 * 16 + 5 is column 5 of row 3.
        std::string bytes(static_cast<std::size_t>(nRows) * 16, '.');
        for (const FileOffset nKey : keys)
            bytes.replace(nKey, 3, "key");
        CByteView& view = m_host.Open(bytes, 10);
        view.m_strFind = "key";
        return view;
    }
    DialogHost m_host;
};

TEST_F(FindNextView, MatchOnScreenBecomesTheTopRowAndTheDigitStays) {
    CByteView& view = OpenRows(40, {3 * 16 + 5});
    view.m_nDigit = 2;
    m_host.Run(ID_EDIT_FINDNEXT);
    // The match at 53 (0x35) is already on screen, yet the view scrolls so that row 3 is the top
    // row. It keeps the digit, and the first pane shows the caret offset in hex.
    EXPECT_EQ(view.m_nCaret, 3u * 16 + 5);
    EXPECT_EQ(view.m_nTop, 3u * 16);
    EXPECT_EQ(view.m_nDigit, 2);
    EXPECT_EQ(m_host.m_host.Pane(0), "Offset: 00000035");
}

TEST_F(FindNextView, MatchBelowTheViewBecomesTheLastWholeRow) {
    CByteView& view = OpenRows(40, {30 * 16});
    m_host.Run(ID_EDIT_FINDNEXT);
    // With 10 rows visible, a match in row 30 puts the top at row 21, so rows 21 to 30 fill the
    // view and the match sits on the last of them.
    EXPECT_EQ(view.m_nCaret, 30u * 16);
    EXPECT_EQ(view.m_nTop, 21u * 16);
}

TEST_F(FindNextView, PendingChangesAreFoundAndTheBytesTheyHideAreNot) {
    CByteView& view = OpenRows(4, {40});
    view.m_bInTextColumn = true;
    // Four rows give 64 bytes, with key on disk at 40. Typing key in the text column at 20 adds a
    // match that exists only in pending changes, and the X at 40 covers the k on disk, so the
    // second search from 20 finds nothing.
    view.m_nCaret = 20;
    for (const char32_t ch : {U'k', U'e', U'y'})
        m_host.m_host.m_backend.SendChar(ch);
    view.m_nCaret = 40;
    m_host.m_host.m_backend.SendChar(U'X');  // hides the key on disk
    view.m_nCaret = 0;
    m_host.Run(ID_EDIT_FINDNEXT);
    EXPECT_EQ(view.m_nCaret, 20u);
    m_host.Run(ID_EDIT_FINDNEXT);
    EXPECT_EQ(view.m_nCaret, 20u);
    EXPECT_EQ(m_host.TakeBoxes(), std::vector<std::string>{"Cannot find the string!"});
}

TEST_F(FindNextView, DisabledUntilAPatternIsStored) {
    CByteView& view = m_host.Open("key");
    EXPECT_FALSE(m_host.IsEnabled(ID_EDIT_FINDNEXT));
    // Run returns false for the disabled command, and no message box appears.
    EXPECT_FALSE(m_host.Run(ID_EDIT_FINDNEXT));
    EXPECT_TRUE(m_host.TakeBoxes().empty());
    view.m_strFind = "e";
    EXPECT_TRUE(m_host.IsEnabled(ID_EDIT_FINDNEXT));
}

TEST(FindNextReadOnly, FindsInAFileOpenedReadOnly) {
    TempDir dir;
    ASSERT_TRUE(WriteReadOnlyFile(dir, "ro", {'a', 'b', 'a', 'b'}));
    struct Report {
        bool bReadOnly;
        FileOffset nCaret;
        bool bReplaceEnabled;
    };
    const auto report = RunInChild([&] {
        Report r{};
        if (!BecomeUnprivileged())
            return r;
        AppHost host;
        host.Start();
        CChildFrame* pFrame = host.m_app.OpenInNewChild(dir.File("ro"));
        if (pFrame == nullptr)
            return r;
        CByteView& view = pFrame->m_wndView;
        r.bReadOnly = view.m_bReadOnly;
        // In abab, AB searched from caret 0 skips the match at the caret and stops at 2, ignoring
        // case, although the file is read-only; Replace stays disabled.
        view.m_strFind = "AB";
        host.m_backend.SendCommand(ID_EDIT_FINDNEXT);
        r.nCaret = view.m_nCaret;
        r.bReplaceEnabled = QueryCommandState(host.MainFrame(), ID_EDIT_REPLACE).bEnabled;
        return r;
    });
    ASSERT_TRUE(report.has_value());
    EXPECT_TRUE(report->bReadOnly);
    EXPECT_EQ(report->nCaret, 2u);
    EXPECT_FALSE(report->bReplaceEnabled);
}

}  // namespace

namespace {

TEST(FindNextLong, ShowsItsProgressAndCancelLeavesEverythingAsItWas) {
    DialogHost host;
    CByteView& view = host.Open("abc");
    // A sparse file of 8 GiB: nothing in it matches, so only Cancel ends the search early.
    ASSERT_EQ(::truncate(host.m_strPath.c_str(), FileOffset{8} << 30), 0);
    // The open file is grown on disk and opened again in a second child; ActiveChild is that new
    // frame, and the check confirms it holds a different view.
    host.m_host.m_app.OpenInNewChild(host.m_strPath);
    CByteView& big = static_cast<CChildFrame*>(host.m_host.ActiveChild())->m_wndView;
    ASSERT_NE(&big, &view);
    host.m_host.m_backend.ResizeView(big, 800, 160);
    big.m_bInTextColumn = true;
    host.m_host.m_backend.SendChar(U'Q');  // a pending change the search must leave alone
    big.m_nCaret = 5;
    big.m_strFind = "needle";

    HeadlessProgressService& progress = host.m_host.m_backend.GetProgressService();
    // Time runs a tenth of a second per look at the clock, so the indication soon shows.
    auto tNow = IProgressService::Clock::now();
    progress.SetClock([&tNow] { return tNow += std::chrono::milliseconds(100); });
    progress.CancelNextAfter(3);
    host.TakeBoxes();
    host.Run(ID_EDIT_FINDNEXT);

    // Exactly one progress indication was shown, cancelled and then closed. Its total is the file
    // size less the six bytes of needle, and less than 1 GiB was searched before Cancel.
    ASSERT_EQ(progress.GetShown().size(), 1u);
    EXPECT_TRUE(progress.GetShown()[0].bCancelled);
    EXPECT_FALSE(progress.GetShown()[0].bOpen);
    EXPECT_EQ(progress.GetShown()[0].nTotal, (FileOffset{8} << 30) - 6);
    EXPECT_LT(progress.GetShown()[0].nDone, FileOffset{1} << 30);
    EXPECT_TRUE(host.TakeBoxes().empty());
    // Cancel leaves the caret, the scroll position, the one pending byte and the Q in the view's
    // window buffer as they were, and shows no not-found message.
    EXPECT_EQ(big.m_nCaret, 5u);
    EXPECT_EQ(big.m_nTop, 0u);
    EXPECT_EQ(big.m_pChanges->PendingBytes(), 1u);
    EXPECT_EQ(big.m_pWindow[0], 'Q');
}

}  // namespace
