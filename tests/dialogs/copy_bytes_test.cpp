// Copy bytes: what the dialog proposes, which bytes go to the clipboard, and how they go there.

#include <gtest/gtest.h>

#include <unistd.h>

#include "child_process.h"
#include "dialog_host.h"
#include "markup.h"
#include "model/cp1252.h"
#include "res/resource.h"

namespace {

/// 64 bytes, 0x40 to 0x7F: no zero byte, so the clipboard text holds every one.
std::string Sample() {
    std::string bytes;
    for (int i = 0; i < 64; ++i)
        bytes += static_cast<char>(0x40 + i);
    return bytes;
}

// How a case answers the dialog: leave both fields as proposed, retype the count, or pick the end
// radio and retype the end offset.
enum class Answer { AsProposed, Count, To };

// nCaret, nAnchor and nEnd set up the view; shownCount and shownTo are the texts the dialog must
// propose first; typed is what eAnswer types.
struct CopyCase {
    const char* name;
    FileOffset nCaret;
    FileOffset nAnchor;
    FileOffset nEnd;
    const char* shownCount;
    const char* shownTo;
    Answer eAnswer;
    const char* typed;
    FileOffset nFrom;  // the bytes expected on the clipboard: [nFrom, nFrom + nLength)
    FileOffset nLength;
};

// Offsets are into the 64-byte sample, and the end field is hex and exclusive. With the caret at
// 0x1A, typing 20 copies 0x20 - 0x1A = 6 bytes, and 1cq is read as 0x1C, which gives 2. An end of
// 0, of the start itself, or at or past the end of the file copies to the end: 64 - 0x1A = 38
// bytes. A count of -1 from 0x30 gives 16. A selection wholly past the end copies nothing.
const CopyCase kCopyCases[] = {
    {"NoSelectionProposesTheCaretByte", 0x1A, 0, 0, "1", "0000001B", Answer::AsProposed, "", 0x1A,
     1},
    {"ForwardSelection", 0x20, 0x10, 0x20, "16", "00000020", Answer::AsProposed, "", 0x10, 16},
    {"BackwardSelection", 0x10, 0x20, 0x10, "16", "00000020", Answer::AsProposed, "", 0x10, 16},
    {"EndInside", 0x1A, 0x1A, 0x1A, "1", "0000001B", Answer::To, "20", 0x1A, 6},
    {"EndOfZeroCopiesToTheEndOfTheFile", 0x1A, 0, 0, "1", "0000001B", Answer::To, "0", 0x1A,
     64 - 0x1A},
    {"EndAtTheStartCopiesToTheEnd", 0x1A, 0, 0, "1", "0000001B", Answer::To, "1A", 0x1A, 64 - 0x1A},
    {"EndAtTheEndOfTheFileCopiesToIt", 0x1A, 0, 0, "1", "0000001B", Answer::To, "40", 0x1A,
     64 - 0x1A},
    {"EndPastTheEndCopiesToTheEnd", 0x1A, 0, 0, "1", "0000001B", Answer::To, "FFFF", 0x1A,
     64 - 0x1A},
    {"EndWithAPrefix", 0x1A, 0, 0, "1", "0000001B", Answer::To, "0x20", 0x1A, 6},
    {"EndReadUpToTheFirstNonDigit", 0x1A, 0, 0, "1", "0000001B", Answer::To, "1cq", 0x1A, 2},
    {"NegativeCountCopiesToTheEnd", 0x30, 0, 0, "1", "00000031", Answer::Count, "-1", 0x30, 16},
    {"CountPastTheEndIsCut", 0x30, 0, 0, "1", "00000031", Answer::Count, "1000", 0x30, 16},
    {"CountOfZeroCopiesNothing", 0x30, 0, 0, "1", "00000031", Answer::Count, "0", 0x30, 0},
    {"CountWithBlanksAround", 0x30, 0, 0, "1", "00000031", Answer::Count, " 3 ", 0x30, 3},
    {"SelectionPastTheEndCopiesNothing", 3, 70, 80, "10", "00000050", Answer::AsProposed, "", 0, 0},
};

class CopyBytes : public testing::TestWithParam<CopyCase> {};

TEST_P(CopyBytes, ProposesTheSelectionAndCopiesWhatWasAsked) {
    const CopyCase& c = GetParam();
    DialogHost host;
    CByteView& view = host.Open(Sample());
    // With the anchor equal to the end there is no selection, so the dialog proposes the caret
    // byte: count 1 and end caret + 1, such as 0000001B for caret 0x1A. A selection from 0x10 to
    // 0x20 proposes 16 and 00000020, whichever way it was made.
    view.m_nCaret = c.nCaret;
    view.m_sel.m_nSelAnchor = c.nAnchor;
    view.m_sel.m_nSelEnd = c.nEnd;
    std::string strShownCount;
    std::string strShownTo;
    host.Run(ID_EDIT_COPY, [&](HeadlessDialog& dlg) {
        strShownCount = dlg.Text(IDC_COPY_COUNT);
        strShownTo = dlg.Text(IDC_COPY_TO);
        if (c.eAnswer == Answer::To) {
            dlg.Click(IDC_RADIO_TO);
            // Clear empties the prefilled field, so the typed text replaces the proposal instead
            // of adding to it.
            dlg.Clear(IDC_COPY_TO);
            dlg.Type(IDC_COPY_TO, c.typed);
        } else if (c.eAnswer == Answer::Count) {
            dlg.Clear(IDC_COPY_COUNT);
            dlg.Type(IDC_COPY_COUNT, c.typed);
        }
        dlg.Click(IDOK);
    });
    EXPECT_EQ(strShownCount, c.shownCount);
    EXPECT_EQ(strShownTo, c.shownTo);
    // Both the raw bytes and the text form of the clipboard must equal the expected slice; the
    // sample holds no zero byte, so the two agree.
    const std::string strExpected = Sample().substr(c.nFrom, c.nLength);
    HeadlessClipboardService& clipboard = host.m_host.m_backend.GetClipboardService();
    EXPECT_EQ(clipboard.GetBytes(),
              std::vector<std::uint8_t>(strExpected.begin(), strExpected.end()));
    EXPECT_EQ(clipboard.GetText(), strExpected);
    EXPECT_TRUE(host.TakeBoxes().empty());
    // Copying never moves the caret here; only an empty selection is checked further, because it
    // is pulled onto the caret.
    EXPECT_EQ(view.m_nCaret, c.nCaret);
    if (c.nAnchor == c.nEnd) {
        EXPECT_EQ(view.m_sel.m_nSelAnchor, c.nCaret) << "an empty selection moves onto the caret";
        EXPECT_EQ(view.m_sel.m_nSelEnd, c.nCaret);
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, CopyBytes, testing::ValuesIn(kCopyCases),
                         [](const auto& row) { return std::string(row.param.name); });

class Copy : public testing::Test {
  protected:
    HeadlessClipboardService& Clipboard() { return m_host.m_host.m_backend.GetClipboardService(); }
    DialogHost m_host;
};

TEST_F(Copy, RadiosSwitchTheFieldsAndTheFocusStartsOnTheCount) {
    m_host.Open(Sample());
    m_host.Run(ID_EDIT_COPY, [](HeadlessDialog& dlg) {
        EXPECT_EQ(dlg.Title(), "Copy bytes");
        EXPECT_EQ(dlg.FocusID(), IDC_COPY_COUNT);
        EXPECT_TRUE(dlg.IsChecked(IDC_RADIO_COUNT));
        EXPECT_FALSE(dlg.IsChecked(IDC_RADIO_TO));
        EXPECT_TRUE(dlg.IsEnabled(IDC_COPY_COUNT));
        EXPECT_FALSE(dlg.IsEnabled(IDC_COPY_TO));
        dlg.Click(IDC_RADIO_TO);
        EXPECT_FALSE(dlg.IsChecked(IDC_RADIO_COUNT));
        EXPECT_TRUE(dlg.IsChecked(IDC_RADIO_TO));
        EXPECT_FALSE(dlg.IsEnabled(IDC_COPY_COUNT));
        EXPECT_TRUE(dlg.IsEnabled(IDC_COPY_TO));
        dlg.Clear(IDC_COPY_TO);
        dlg.Type(IDC_COPY_TO, "123456789");
        // For this 64-byte file the end field keeps eight hex digits, so the ninth typed digit is
        // dropped; the files past 4 GiB below take sixteen.
        EXPECT_EQ(dlg.Text(IDC_COPY_TO), "12345678") << "eight characters at most";
        dlg.Click(IDC_RADIO_COUNT);
        EXPECT_TRUE(dlg.IsChecked(IDC_RADIO_COUNT));
        EXPECT_FALSE(dlg.IsChecked(IDC_RADIO_TO));
        EXPECT_TRUE(dlg.IsEnabled(IDC_COPY_COUNT));
        EXPECT_FALSE(dlg.IsEnabled(IDC_COPY_TO));
        dlg.Click(IDCANCEL);
    });
    // Cancel must leave the clipboard untouched, so no write may have reached it.
    EXPECT_EQ(Clipboard().GetSetCount(), 0);
}

TEST_F(Copy, CountThatIsNoIntegerKeepsTheDialogOpenWhicheverRadioIsChecked) {
    m_host.Open(Sample());
    // 12a is typed into the count field in both passes; even with the end radio checked, OK
    // refuses it with the same message and the dialog stays open.
    for (const bool bTo : {false, true}) {
        SCOPED_TRACE(bTo ? "end offset checked" : "count checked");
        bool bStillOpen = false;
        m_host.Run(ID_EDIT_COPY, [&](HeadlessDialog& dlg) {
            dlg.Clear(IDC_COPY_COUNT);
            dlg.Type(IDC_COPY_COUNT, "12a");
            if (bTo)
                dlg.Click(IDC_RADIO_TO);
            dlg.Click(IDOK);
            bStillOpen = dlg.IsOpen();
            dlg.Click(IDCANCEL);
        });
        EXPECT_TRUE(bStillOpen);
        EXPECT_EQ(m_host.TakeBoxes(), std::vector<std::string>{"Please enter an integer."});
        EXPECT_EQ(Clipboard().GetSetCount(), 0);
    }
}

TEST_F(Copy, ZeroBytesTravelExactlyToAnotherFile) {
    // The angle-bracket groups become raw bytes: x 00 y 00 FF 80 z, seven bytes in all.
    const Markup source = ParseMarkup("x<00>y<00 ff 80>z");
    CByteView& from = m_host.Open(std::string(source.bytes.begin(), source.bytes.end()));
    from.m_sel.m_nSelAnchor = 0;
    from.m_sel.m_nSelEnd = source.bytes.size();
    m_host.Run(ID_EDIT_COPY, [](HeadlessDialog& dlg) { dlg.Click(IDOK); });
    EXPECT_EQ(Clipboard().GetText(), "x") << "other programs read up to the first zero byte";
    EXPECT_EQ(Clipboard().GetBytes(), source.bytes);

    CByteView& to = m_host.Open("0123456789");
    to.m_nCaret = 1;
    ASSERT_TRUE(m_host.Run(ID_EDIT_PASTE));
    const std::string strPasted(source.bytes.begin(), source.bytes.end());
    // Paste overwrites from the caret instead of inserting. The 10-byte file keeps its length,
    // bytes 1 to 7 become the seven copied bytes, and the caret lands after them at 1 + 7 = 8.
    EXPECT_EQ(m_host.Shown(10), "0" + strPasted + "89");
    EXPECT_EQ(to.m_nCaret, 8u);
}

TEST_F(Copy, CopiesPendingChangesAsTheFileWillRead) {
    CByteView& view = m_host.Open("abcdef");
    view.m_nCaret = 2;
    view.m_bInTextColumn = true;
    // Typing Z in the text column at caret 2 makes a pending change over the c. The copy of 1 to 4
    // then reads bZd, while the disk still holds abcdef.
    view.OnChar(U'Z', 1, 0);
    view.m_sel.m_nSelAnchor = 1;
    view.m_sel.m_nSelEnd = 4;
    m_host.Run(ID_EDIT_COPY, [](HeadlessDialog& dlg) { dlg.Click(IDOK); });
    EXPECT_EQ(Clipboard().GetText(), "bZd");
    EXPECT_EQ(m_host.Disk(), "abcdef");
}

TEST_F(Copy, MoreThanTheLimitIsRefusedSayingSo) {
    const std::string strPath = m_host.m_dir.File("huge");
    ASSERT_TRUE(WriteWholeFile(strPath, {'a'}));
    // truncate grows the one-byte file to a zero-filled 10 GiB, so a count of -1, meaning to the
    // end, asks for far more than the limit.
    ASSERT_EQ(truncate(strPath.c_str(), FileOffset{10} << 30), 0);
    m_host.OpenPath(strPath);
    Clipboard().SetForeignText("kept");
    // 67108865 is one byte over the limit of 67108864.
    for (const char* pszCount : {"-1", "67108865"}) {
        SCOPED_TRACE(pszCount);
        m_host.Run(ID_EDIT_COPY, [&](HeadlessDialog& dlg) {
            dlg.Clear(IDC_COPY_COUNT);
            dlg.Type(IDC_COPY_COUNT, pszCount);
            dlg.Click(IDOK);
        });
        EXPECT_EQ(
            m_host.TakeBoxes(),
            std::vector<std::string>{"Cannot copy more than 64 MiB (67108864 bytes) at once."});
        // The refusal leaves text that another program put on the clipboard as it was.
        EXPECT_EQ(Clipboard().GetText(), "kept");
    }
}

TEST_F(Copy, EndOffsetTakesSixteenDigitsBeyondFourGiB) {
    const std::string strPath = m_host.m_dir.File("big");
    ASSERT_TRUE(WriteWholeFile(strPath, {'a'}));
    ASSERT_EQ(truncate(strPath.c_str(), FileOffset{5} << 30), 0);
    CByteView& view = m_host.OpenPath(strPath);
    // Caret 0x13FFFFFF0 lies beyond 4 GiB, so the proposed end, caret + 1, is shown in 16 digits,
    // and typing 18 digits keeps the first 16.
    view.m_nCaret = 0x13FFFFFF0;
    m_host.Run(ID_EDIT_COPY, [](HeadlessDialog& dlg) {
        EXPECT_EQ(dlg.Text(IDC_COPY_TO), "000000013FFFFFF1");
        dlg.Click(IDC_RADIO_TO);
        dlg.Clear(IDC_COPY_TO);
        dlg.Type(IDC_COPY_TO, "13FFFFFF4000000000");
        EXPECT_EQ(dlg.Text(IDC_COPY_TO), "13FFFFFF40000000");
        dlg.Clear(IDC_COPY_TO);
        // An end of 0x13FFFFFF4 takes the 4 bytes from the caret, and the grown region reads as
        // zeros.
        dlg.Type(IDC_COPY_TO, "13FFFFFF4");
        dlg.Click(IDOK);
    });
    EXPECT_EQ(Clipboard().GetBytes(), std::vector<std::uint8_t>(4, 0));
}

TEST_F(Copy, EndOfAFileOfExactlyFourGiBIsProposedInFull) {
    const std::string strPath = m_host.m_dir.File("four");
    ASSERT_TRUE(WriteWholeFile(strPath, {'a'}));
    ASSERT_EQ(truncate(strPath.c_str(), FileOffset{4} << 30), 0);
    CByteView& view = m_host.OpenPath(strPath);
    // Caret 0xFFFFFFFF is the last byte of the 4 GiB file. Its end, 0x100000000, needs a ninth
    // digit, so the proposal appears in full in 16 digits, and OK copies that one zero byte with
    // no message.
    view.m_nCaret = 0xFFFFFFFF;
    m_host.Run(ID_EDIT_COPY, [](HeadlessDialog& dlg) {
        EXPECT_EQ(dlg.Text(IDC_COPY_TO), "0000000100000000");
        dlg.Click(IDC_RADIO_TO);
        dlg.Click(IDOK);
    });
    EXPECT_TRUE(m_host.TakeBoxes().empty());
    EXPECT_EQ(Clipboard().GetBytes(), std::vector<std::uint8_t>(1, 0));
}

TEST(CopyReadOnly, CopiesFromAFileOpenedReadOnly) {
    TempDir dir;
    ASSERT_TRUE(WriteReadOnlyFile(dir, "ro", {'a', 'b', 'c'}));
    struct Report {
        bool bReadOnly;
        bool bPasteEnabled;
        char copied[4];
    };
    // RunInChild runs the lambda in a child process and hands back its Report. Privileges are
    // dropped before the file is opened, and any early return leaves the zeroed Report, which
    // fails the bReadOnly check.
    const auto report = RunInChild([&] {
        Report r{};
        if (!BecomeUnprivileged())
            return r;
        AppHost host;
        host.Start();
        CChildFrame* pFrame = host.m_app.OpenInNewChild(dir.File("ro"));
        if (pFrame == nullptr)
            return r;
        r.bReadOnly = pFrame->m_wndView.m_bReadOnly;
        pFrame->m_wndView.m_sel.m_nSelEnd = 3;
        host.m_backend.QueueDialog([](HeadlessDialog& dlg) { dlg.Click(IDOK); });
        host.m_backend.SendCommand(ID_EDIT_COPY);
        const std::string strText = host.m_backend.GetClipboardService().GetText().value_or("");
        strText.copy(r.copied, 3);
        r.bPasteEnabled = QueryCommandState(host.MainFrame(), ID_EDIT_PASTE).bEnabled;
        return r;
    });
    ASSERT_TRUE(report.has_value());
    EXPECT_TRUE(report->bReadOnly);
    EXPECT_EQ(std::string(report->copied, 3), "abc");
    EXPECT_FALSE(report->bPasteEnabled) << "with text on the clipboard, but a read-only file";
}

}  // namespace
