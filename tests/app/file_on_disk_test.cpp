// Another program changes an open file between two steps of this one: the change is told once,
// the view follows the file, nothing is written to the wrong place and nothing typed is lost
// without a box.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "app_host.h"
#include "res/resource.h"
#include "temp_dir.h"

namespace {

// The original file's length; both offsets typed in the tests, 0 and kSize - 1, lie inside it, so
// shortening it to 10000 leaves the change at 0 inside and the one at 19999 past the end.
constexpr std::size_t kSize = 20000;
constexpr std::size_t kOtherSize = 5000;  // the file renamed over the path
constexpr int kNoBox = 0;                 // a notice: nothing to choose

/// What another program does to the file.
enum class Outside { Shorten, Empty, Append, Overwrite, Delete, RenameOver };

/// How the program comes to look at the file.
enum class Noticed { Watcher, FrameActivated, ProgramActivated, Save };

// One row of the table below, with the outside change, the way the program notices it, the queued
// answers and everything the test checks after Save.
struct DiskCase {
    const char* szName;
    Outside outside;
    Noticed noticed;
    int nChoice;            // the answer to the box that tells of the change, or kNoBox
    int nLengthenAnswer;    // the answer to "Lengthen it?", or kNoBox when it must not be asked
    const char* szTold;     // a piece of the telling box's text
    const char* szPane;     // pane 1 once the change was told
    bool bSavedAtStart;     // after Save, the file at the path holds the change typed at 0
    bool bSavedAtEnd;       // ... and the one typed at 19999
    std::size_t nDiskSize;  // the length of the file at the path after Save; 0 when it is gone
    bool bPending;          // changes are still pending after Save
};

// Worked example for the first row: the file is cut to 10000 bytes and reloaded, so pane 1 shows
// 10000 as 00002710h and the change at 19999 is dropped; rows that keep the old picture still show
// 20000 as 00004E20h, and the appended row shows 20100 as 00004E84h.
const DiskCase kDiskCases[] = {
    {"ShortenedReloadedDropsTheChangePastTheEnd", Outside::Shorten, Noticed::Watcher, IDYES, kNoBox,
     "1 byte you changed lie past its new end", "File size: 00002710h", true, false, 10000, false},
    {"ShortenedKeptIsNeverRegrownWithoutAYes", Outside::Shorten, Noticed::Watcher, IDNO, IDNO,
     "shortened by another program, from 20000 bytes to 10000 bytes", "File size: 00004E20h", false,
     false, 10000, true},
    {"ShortenedKeptIsRegrownWhenChosen", Outside::Shorten, Noticed::FrameActivated, IDNO, IDYES,
     "Reload it from disk?", "File size: 00004E20h", true, true, kSize, false},
    {"ShortenedFoundBySaveAsksFirst", Outside::Shorten, Noticed::Save, IDNO, IDNO,
     "Reload it from disk?", "File size: 00004E20h", false, false, 10000, true},
    {"EmptiedReloadedDropsEverything", Outside::Empty, Noticed::ProgramActivated, IDYES, kNoBox,
     "2 bytes you changed", "File size: 00000000h", false, false, 0, false},
    {"AppendedIsShownWithTheChangesKept", Outside::Append, Noticed::Watcher, kNoBox, kNoBox,
     "lengthened by another program, from 20000 bytes to 20100 bytes", "File size: 00004E84h", true,
     true, kSize + 100, false},
    {"OverwrittenIsShownWithTheChangesKept", Outside::Overwrite, Noticed::ProgramActivated, kNoBox,
     kNoBox, "changed by another program", "File size: 00004E20h", true, true, kSize, false},
    {"DeletedIsNeverWrittenInto", Outside::Delete, Noticed::Watcher, kNoBox, kNoBox,
     "deleted by another program", "File size: 00004E20h", false, false, 0, true},
    {"DeletedFoundBySaveIsNeverWrittenInto", Outside::Delete, Noticed::Save, kNoBox, kNoBox,
     "deleted by another program", "File size: 00004E20h", false, false, 0, true},
    {"ReplacedKeptIsNeverWrittenInto", Outside::RenameOver, Noticed::FrameActivated, IDNO, kNoBox,
     "replaced by another file", "File size: 00004E20h", false, false, kOtherSize, true},
    {"ReplacedShownTakesTheChangesThatFit", Outside::RenameOver, Noticed::Watcher, IDYES, kNoBox,
     "1 byte past its end are dropped", "File size: 00001388h", true, false, kOtherSize, false},
};

// Fills n bytes with letters: byte i is 'a' + (i * nStep) % 26; with step 7, bytes 0, 1 and 2 are
// 'a', 'h' and 'o', and byte 19999 is 'j'. So neither '#' nor '$' can appear by chance, and the
// replacing file with step 3 differs from the original.
std::vector<std::uint8_t> Ramp(std::size_t n, std::uint8_t nStep) {
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<std::uint8_t>('a' + i * nStep % 26);
    return bytes;
}

class FileOnDiskTest : public testing::Test {
  protected:
    // Each test starts the program and opens a fresh 20000-byte file in one child frame, with a
    // view tall enough to be drawn.
    void SetUp() override {
        ASSERT_TRUE(m_host.Start());
        m_strPath = m_dir.File("disk.img");
        ASSERT_TRUE(WriteWholeFile(m_strPath, Ramp(kSize, 7)));
        m_pFrame = m_host.m_app.OpenInNewChild(m_strPath);
        ASSERT_NE(m_pFrame, nullptr);
        m_host.m_backend.ResizeView(View(), 800, 320);
    }

    CByteView& View() { return m_pFrame->m_wndView; }
    HeadlessBackend& Backend() { return m_host.m_backend; }

    void TypeAt(FileOffset nOffset, char32_t ch) { m_host.TypeAt(View(), nOffset, ch); }

    // Changes the file behind the program's back and returns whether the change reached the disk.
    bool DoOutside(Outside outside) {
        switch (outside) {
            case Outside::Shorten:
                return ::truncate(m_strPath.c_str(), 10000) == 0;
            case Outside::Empty:
                return ::truncate(m_strPath.c_str(), 0) == 0;
            case Outside::Append: {
                const int fd = ::open(m_strPath.c_str(), O_WRONLY | O_APPEND);
                const std::vector<std::uint8_t> tail(100, 'T');
                const bool bOk = fd >= 0 && ::write(fd, tail.data(), tail.size()) == 100;
                return ::close(fd) == 0 && bOk;
            }
            case Outside::Overwrite: {
                const int fd = ::open(m_strPath.c_str(), O_WRONLY);
                // Writes one byte at offset 500 without changing the file's length.
                const bool bOk = fd >= 0 && ::pwrite(fd, "O", 1, 500) == 1;
                return ::close(fd) == 0 && bOk;
            }
            case Outside::Delete:
                return ::unlink(m_strPath.c_str()) == 0;
            case Outside::RenameOver:
                // The new file is written beside the original and renamed over its path, so the
                // path then names a different file of kOtherSize bytes.
                return WriteWholeFile(m_dir.File("new.img"), Ramp(kOtherSize, 3)) &&
                       ::rename(m_dir.File("new.img").c_str(), m_strPath.c_str()) == 0;
        }
        return false;
    }

    // Makes the program look at the file in the chosen way; any answer for the box must be queued
    // before this is called.
    void Notice(Noticed noticed) {
        switch (noticed) {
            case Noticed::Watcher:
                EXPECT_EQ(Backend().GetFileWatchService().ReportChange(m_strPath), 1);
                break;
            case Noticed::FrameActivated: {
                // The test body writes other.bin before this runs; opening it takes the focus away
                // so that reactivating the first frame is what makes it look.
                CChildFrame* pOther = m_host.m_app.OpenInNewChild(m_dir.File("other.bin"));
                ASSERT_NE(pOther, nullptr);
                m_pFrame->MDIActivate();
                break;
            }
            case Noticed::ProgramActivated:
                // Deactivating first, so that the activation is a real change of state.
                Backend().ActivateApp(false);
                Backend().ActivateApp(true);
                break;
            case Noticed::Save:
                break;  // the Save below looks first
        }
    }

    /// The boxes shown whose text holds piece.
    int BoxesWith(const std::string& piece) const {
        // Each box whose text holds the piece adds 1, since the bool converts to 0 or 1.
        int n = 0;
        for (const MessageBoxRequest& box : Backend().GetShownBoxes())
            n += box.strText.find(piece) != std::string::npos;
        return n;
    }

    // The const overload is needed because BoxesWith is const.
    const HeadlessBackend& Backend() const { return m_host.m_backend; }

    // Members are built in this order and destroyed in the reverse order, so the host is gone
    // before dir.
    TempDir m_dir;
    AppHost m_host;
    std::string m_strPath;
    CChildFrame* m_pFrame = nullptr;
};

class FileOnDisk : public FileOnDiskTest, public testing::WithParamInterface<DiskCase> {};

TEST_P(FileOnDisk, NothingIsWrittenToTheWrongPlaceNorLostWithoutABox) {
    const DiskCase& c = GetParam();
    // Needed by the FrameActivated rows, whose Notice opens this file.
    ASSERT_TRUE(WriteWholeFile(m_dir.File("other.bin"), {1, 2, 3}));
    // One change at the first byte and one at the last, so a shortened file keeps one of them
    // inside and loses the other.
    TypeAt(0, U'#');
    TypeAt(kSize - 1, U'$');
    ASSERT_TRUE(DoOutside(c.outside));
    // Kept to prove later that a refused Save wrote nothing.
    const std::vector<std::uint8_t> outsideBytes = ReadWholeFile(m_strPath);

    // Queued before Notice so that the box telling of the change takes it as its answer.
    if (c.nChoice != kNoBox)
        Backend().QueueMessageBoxAnswer(c.nChoice);
    Notice(c.noticed);
    // For the Save rows Notice does nothing, so the telling box only appears during Save below.
    if (c.noticed != Noticed::Save) {
        EXPECT_EQ(BoxesWith(c.szTold), 1) << "told once, naming what happened";
        EXPECT_EQ(BoxesWith(m_strPath), 1) << "the box names the file";
        EXPECT_EQ(m_host.Pane(1), c.szPane);
        // The caret must lie inside the file as now shown; the max with 1 lets an emptied file,
        // size 0, still have its caret at 0.
        EXPECT_LT(View().m_nCaret, std::max<FileOffset>(View().m_nFileSize, 1));
    }

    // Cleared so that only Save's own boxes are counted from here on.
    Backend().ClearShownBoxes();
    if (c.nLengthenAnswer != kNoBox)
        Backend().QueueMessageBoxAnswer(c.nLengthenAnswer);
    Backend().SendCommand(ID_FILE_SAVE);
    if (c.noticed == Noticed::Save) {
        EXPECT_EQ(BoxesWith(c.szTold), 1) << "Save tells first";
    }
    EXPECT_EQ(BoxesWith("Lengthen it?"), c.nLengthenAnswer != kNoBox ? 1 : 0);

    const std::vector<std::uint8_t> disk = ReadWholeFile(m_strPath);
    EXPECT_EQ(disk.size(), c.nDiskSize);
    EXPECT_EQ(!disk.empty() && disk[0] == '#', c.bSavedAtStart);
    // The size check comes first, so disk[kSize - 1] is only read when the file is long enough.
    EXPECT_EQ(disk.size() >= kSize && disk[kSize - 1] == '$', c.bSavedAtEnd);
    EXPECT_EQ(View().HasPendingChanges(), c.bPending);
    EXPECT_EQ(QueryCommandState(m_host.MainFrame(), ID_FILE_SAVE).bEnabled, c.bPending);
    if (c.bPending) {
        EXPECT_GT(Backend().GetShownBoxes().size(), 0U) << "a refused Save says so";
        // Only for a file that still exists and did not take the change at 0: its bytes must equal
        // those the other program left.
        if (!c.bSavedAtStart && c.nDiskSize > 0) {
            EXPECT_EQ(disk, outsideBytes) << "nothing was written";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(App, FileOnDisk, testing::ValuesIn(kDiskCases),
                         [](const testing::TestParamInfo<DiskCase>& row) {
                             return std::string(row.param.szName);
                         });

// Two watcher reports and an activation for the same shortening give one box; a later, different
// shortening is told once more.
TEST_F(FileOnDiskTest, EachChangeIsToldOnce) {
    TypeAt(kSize - 1, U'$');
    ASSERT_TRUE(::truncate(m_strPath.c_str(), 10000) == 0);
    Backend().QueueMessageBoxAnswer(IDNO);  // keep it shown as it was
    Backend().GetFileWatchService().ReportChange(m_strPath);
    Backend().GetFileWatchService().ReportChange(m_strPath);
    Backend().ActivateApp(true);
    EXPECT_EQ(BoxesWith("from 20000 bytes to 10000 bytes"), 1);

    ASSERT_TRUE(::truncate(m_strPath.c_str(), 5000) == 0);
    Backend().QueueMessageBoxAnswer(IDYES);
    Backend().GetFileWatchService().ReportChange(m_strPath);
    EXPECT_EQ(BoxesWith("from 20000 bytes to 5000 bytes"), 1) << "a new change is told again";
    // The answer Yes reloaded the file, now 5000 bytes, shown as 00001388h.
    EXPECT_EQ(m_host.Pane(1), "File size: 00001388h");
    Backend().ActivateApp(true);
    // The last activation finds no new change, so the two boxes already counted stay the only
    // ones.
    EXPECT_EQ(Backend().GetShownBoxes().size(), 2U);
}

// The file is replaced by 12000 bytes: the change at 10 lies inside it and stays with its undo
// record, while the change at 19999 lies past the end and loses both.
TEST_F(FileOnDiskTest, ReloadShowsTheBytesOnDiskAndDropsUndoPastTheEnd) {
    TypeAt(10, U'#');
    TypeAt(kSize - 1, U'$');
    ASSERT_TRUE(WriteWholeFile(m_strPath, std::vector<std::uint8_t>(12000, 'N')));
    Backend().QueueMessageBoxAnswer(IDYES);
    Backend().GetFileWatchService().ReportChange(m_strPath);
    ASSERT_EQ(View().m_nFileSize, 12000U);

    View().ScrollTo(0);
    EXPECT_EQ(View().m_pWindow[9], 'N') << "read anew";
    EXPECT_EQ(View().m_pWindow[10], '#') << "the change inside the file stays";
    EXPECT_TRUE(Backend().SendCommand(ID_EDIT_UNDO)) << "the record inside the file stays";
    EXPECT_NE(View().m_pWindow[10], '#');
    EXPECT_FALSE(QueryCommandState(m_host.MainFrame(), ID_EDIT_UNDO).bEnabled)
        << "the record past the end went with it";
}

// One row for Truncate after the program kept showing a file that changed on disk.
struct TruncateCase {
    const char* szName;
    Outside outside;
    FileOffset nCaret;
    const char* szTold;     // a piece of the box that answers Truncate
    std::size_t nDiskSize;  // the length at the path afterwards; 0 when there is no file
};

// The caret at 15000 lies past the real end of 10000, so there is nothing to cut; at 4999 the file
// is cut to 5000 bytes, keeping the byte under the caret.
const TruncateCase kTruncateCases[] = {
    {"ShortenedFileIsNeverLengthened", Outside::Shorten, 15000, "Nothing to cut: ", 10000},
    {"ShortenedFileIsCutAtTheCaretInsideIt", Outside::Shorten, 4999, "", 5000},
    {"DeletedFileIsNotTouched", Outside::Delete, 100, "Cannot truncate the file: ", 0},
    {"ReplacedFileIsNotTouched", Outside::RenameOver, 100,
     "Cannot truncate the file: ", kOtherSize},
};

class TruncateOnDisk : public FileOnDiskTest, public testing::WithParamInterface<TruncateCase> {};

TEST_P(TruncateOnDisk, ComparesWithTheLengthOnDiskAndNeverLengthens) {
    const TruncateCase& c = GetParam();
    TypeAt(kSize - 1, U'$');
    ASSERT_TRUE(DoOutside(c.outside));
    // The change is told and the old picture kept, so the caret may stand past the real end.
    Backend().QueueMessageBoxAnswer(IDNO);
    Backend().GetFileWatchService().ReportChange(m_strPath);
    Backend().ClearShownBoxes();

    View().m_nCaret = c.nCaret;
    Backend().QueueMessageBoxAnswer(IDYES);  // "Would you like to truncate file?"
    Backend().SendCommand(ID_EDIT_TRUNCATE);
    EXPECT_EQ(ReadWholeFile(m_strPath).size(), c.nDiskSize);
    // An empty piece marks the row where the cut succeeds and no message box is checked.
    if (*c.szTold != '\0') {
        EXPECT_EQ(BoxesWith(c.szTold), 1);
    } else {
        EXPECT_EQ(View().m_nFileSize, c.nDiskSize) << "the view follows its own cut";
        EXPECT_EQ(m_host.Pane(1), "File size: 00001388h");
    }
}

// Each test is named after its row's szName.
INSTANTIATE_TEST_SUITE_P(App, TruncateOnDisk, testing::ValuesIn(kTruncateCases),
                         [](const testing::TestParamInfo<TruncateCase>& row) {
                             return std::string(row.param.szName);
                         });

}  // namespace
