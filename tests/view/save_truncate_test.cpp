// Save and Truncate, including the failures that must keep every change.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "child_process.h"
#include "platform/keys.h"
#include "res/resource.h"
#include "temp_dir.h"
#include "view_host.h"

namespace {

// Byte i is i*7+1 mod 256, so neighbouring bytes differ. Offset 0x10 holds 16*7+1 = 0x71, which
// gives the row text checked after truncation.
std::vector<std::uint8_t> Ramp(std::size_t n) {
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return bytes;
}

// Files open four rows tall. TypeAt places the caret in the text column, scrolls it into view and
// types through the normal key path. Truncate queues the confirmation answer before sending the
// command, since the box takes its answer from that queue.
class SaveTruncate : public testing::Test {
  protected:
    void Open(std::vector<std::uint8_t> bytes, const std::string& name = "f") {
        m_path = m_dir.File(name);
        m_bytes = std::move(bytes);
        ASSERT_TRUE(WriteWholeFile(m_path, m_bytes));
        OpenPath(m_path);
    }
    void OpenPath(const std::string& path) {
        m_pFrame = m_host.Open(path, 4);
        ASSERT_NE(m_pFrame, nullptr);
    }
    CByteView& View() { return m_pFrame->m_wndView; }
    void TypeAt(FileOffset nOffset, char32_t ch) {
        View().m_nCaret = nOffset;
        View().m_bInTextColumn = true;
        View().EnsureVisible(nOffset);
        m_host.m_backend.SendChar(ch);
    }
    void Truncate(FileOffset nCaret, int nAnswer = IDYES) {
        View().m_nCaret = nCaret;
        View().EnsureVisible(nCaret);
        m_host.m_backend.QueueMessageBoxAnswer(nAnswer);
        m_host.m_backend.SendCommand(ID_EDIT_TRUNCATE);
    }
    // Whether Save is enabled is used throughout as the sign of pending changes.
    bool Enabled(UINT id) { return QueryCommandState(m_host.m_frame, id).bEnabled; }
    TempDir m_dir;
    ViewHost m_host;
    HostChildFrame* m_pFrame = nullptr;
    std::string m_path;
    std::vector<std::uint8_t> m_bytes;
};

TEST_F(SaveTruncate, SaveWritesScatteredChangesAndNothingElse) {
    Open(Ramp(50000));
    // 10239 and 10240 sit on either side of a 10240-byte boundary, and 49999 is the last byte, so
    // the changes straddle boundaries and reach the end.
    for (FileOffset offset : {5u, 1u, 9u, 20000u, 49999u, 10240u, 10239u}) {
        TypeAt(offset, U'#');
        m_bytes[offset] = '#';
    }
    TypeAt(1, U'$');  // the last value of an offset wins
    m_bytes[1] = '$';
    m_host.m_backend.SendCommand(ID_FILE_SAVE);
    EXPECT_EQ(ReadWholeFile(m_path), m_bytes);
    EXPECT_FALSE(Enabled(ID_FILE_SAVE));
}

TEST_F(SaveTruncate, ASaveThatFailsSaysWhyAndKeepsEveryChange) {
    // A sealed file refuses every write, as a full or vanished disk would.
    const int fd = memfd_create("sealed", MFD_ALLOW_SEALING);
    ASSERT_GE(fd, 0);
    const std::vector<std::uint8_t> bytes = Ramp(64);
    ASSERT_EQ(write(fd, bytes.data(), bytes.size()), 64);
    ASSERT_EQ(fcntl(fd, F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_SHRINK | F_SEAL_GROW), 0);
    OpenPath("/proc/self/fd/" + std::to_string(fd));
    TypeAt(3, U'W');
    m_host.m_backend.SendCommand(ID_FILE_SAVE);
    ASSERT_EQ(m_host.m_backend.GetShownBoxes().size(), 1u);
    EXPECT_EQ(m_host.m_backend.GetShownBoxes()[0].strText,
              "Cannot save changes: Operation not permitted");
    EXPECT_EQ(m_host.m_backend.GetShownBoxes()[0].nType, MB_OK | MB_ICONWARNING);
    EXPECT_TRUE(Enabled(ID_FILE_SAVE));
    EXPECT_EQ(View().m_pWindow[3], 'W');

    // Truncate of the same file fails the same way and changes nothing.
    Truncate(10);
    ASSERT_EQ(m_host.m_backend.GetShownBoxes().size(), 3u);
    EXPECT_EQ(m_host.m_backend.GetShownBoxes()[2].strText,
              "Cannot truncate the file: Operation not permitted");
    EXPECT_EQ(View().m_nFileSize, 64u);
    EXPECT_TRUE(View().HasPendingChanges());
    m_pFrame->DestroyWindow();
    close(fd);
}

// This runs in a child process because setrlimit and the signal change would otherwise persist in
// the test runner. With a 4096-byte size limit, the change at 100 is written, the write at 6000
// fails with EFBIG, and that change must stay pending.
TEST_F(SaveTruncate, ASavePastTheFileSizeLimitKeepsWhatWasNotWritten) {
    Open(Ramp(8192));
    struct Report {
        bool bBoxShown, bStillPending, bLowWritten, bHighKept;
    };
    const auto report = RunInChild([&] {
        Report r{};
        // Ignoring SIGXFSZ makes an oversized write return an error instead of ending the process.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        TypeAt(100, U'L');
        TypeAt(6000, U'H');
        m_host.m_backend.ClearShownBoxes();
        m_host.m_backend.SendCommand(ID_FILE_SAVE);
        const auto& boxes = m_host.m_backend.GetShownBoxes();
        r.bBoxShown =
            boxes.size() == 1 && boxes[0].strText == "Cannot save changes: File too large";
        r.bStillPending = Enabled(ID_FILE_SAVE);
        const std::vector<std::uint8_t> disk = ReadWholeFile(m_path);
        r.bLowWritten = disk.size() == 8192 && disk[100] == 'L';
        r.bHighKept = disk.size() == 8192 && disk[6000] == m_bytes[6000];
        return r;
    });
    ASSERT_TRUE(report.has_value());
    EXPECT_TRUE(report->bBoxShown);
    EXPECT_TRUE(report->bStillPending);
    EXPECT_TRUE(report->bLowWritten);
    EXPECT_TRUE(report->bHighKept);
}

// nCaret is the last byte kept, so a yes answer leaves nCaret + 1 bytes; any other answer leaves
// the size unchanged.
struct TruncateCase {
    const char* name;
    std::size_t nSize;
    FileOffset nCaret;
    int nAnswer;
    std::size_t nExpectedSize;
};

class TruncateCases : public SaveTruncate, public testing::WithParamInterface<TruncateCase> {};

TEST_P(TruncateCases, CutsAfterTheCaretOnlyWhenAsked) {
    const TruncateCase& c = GetParam();
    Open(Ramp(c.nSize));
    Truncate(c.nCaret, c.nAnswer);
    m_bytes.resize(c.nExpectedSize);
    EXPECT_EQ(ReadWholeFile(m_path), m_bytes);
    EXPECT_EQ(View().m_nFileSize, c.nExpectedSize);
    EXPECT_LT(View().m_nTop, std::max<FileOffset>(c.nExpectedSize, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TruncateCases,
    testing::Values(TruncateCase{"LastByteKeepsTheLength", 100, 99, IDYES, 100},
                    TruncateCase{"ByteZeroLeavesOneByte", 100, 0, IDYES, 1},
                    TruncateCase{"Middle", 100000, 50000, IDYES, 50001},
                    TruncateCase{"NoChangesNothing", 100, 10, IDNO, 100},
                    TruncateCase{"CancelChangesNothing", 100, 10, IDCANCEL, 100}),
    [](const testing::TestParamInfo<TruncateCase>& row) { return std::string(row.param.name); });

// The edits sit at 10 and 90000, the selection runs to 95000, and the view shows the end while the
// caret is at 20. The cut leaves 21 bytes. The selection end clamps to 21, the top moves to 16
// (the row holding byte 20), and only the undo record at 10 survives. The save then writes 21
// bytes, and row 0 is read from disk again.
TEST_F(SaveTruncate, TruncateDropsChangesAndUndoRecordsPastTheCutAndBringsTheViewInside) {
    Open(Ramp(100000));
    TypeAt(10, U'a');
    TypeAt(90000, U'b');
    View().m_sel.m_nSelAnchor = 10;
    View().m_sel.m_nSelEnd = 95000;
    m_host.Paint(View());
    View().m_nCaret = 20;
    View().OnVScroll(SB_THUMBTRACK, SCROLL_RANGE);  // look at the end, far from the caret
    m_host.m_backend.QueueMessageBoxAnswer(IDYES);
    m_host.m_backend.SendCommand(ID_EDIT_TRUNCATE);
    EXPECT_EQ(View().m_nFileSize, 21u);
    EXPECT_EQ(View().m_nTop, 16u);
    EXPECT_EQ(View().m_sel.m_nSelEnd, 21u);
    EXPECT_EQ(View().m_undo.Count(), 1u);
    m_host.m_backend.SendCommand(ID_FILE_SAVE);
    std::vector<std::uint8_t> expected(m_bytes.begin(), m_bytes.begin() + 21);
    expected[10] = 'a';
    EXPECT_EQ(ReadWholeFile(m_path), expected);  // the change past the cut did not lengthen it
    EXPECT_EQ(RowOf(View(), 0).substr(0, 25), u"00000010  71 78 7F 86 8D ");  // read anew
}

// An empty file has no byte for the caret to keep, so Truncate asks nothing and writes nothing.
TEST_F(SaveTruncate, EmptyFileIsNeverLengthened) {
    Open({});
    m_host.m_backend.SendCommand(ID_EDIT_TRUNCATE);
    EXPECT_TRUE(m_host.m_backend.GetShownBoxes().empty());
    EXPECT_TRUE(ReadWholeFile(m_path).empty());
}

}  // namespace
