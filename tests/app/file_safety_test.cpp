// The program as it starts: a write limit is a write error, a save never starts without its
// journal, and an interrupted save is finished when its file is next opened.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app_host.h"
#include "child_process.h"
#include "model/save_journal.h"
#include "res/resource.h"
#include "temp_dir.h"

namespace {

class FileSafety : public testing::Test {
  protected:
    void SetUp() override {
        // The journals of this test go to its own folder, never to the user's.
        ::setenv("XDG_STATE_HOME", m_dir.File("state").c_str(), 1);
        ASSERT_TRUE(WriteWholeFile(m_path, m_bytes));
    }
    void TearDown() override { ::unsetenv("XDG_STATE_HOME"); }

    // Starts the program on the file and types ch at each offset in the character column.
    CByteView& OpenAndType(AppHost& host, std::initializer_list<FileOffset> offsets, char32_t ch) {
        EXPECT_TRUE(host.Start({m_path}));
        CByteView& view = host.ActiveChild()->m_wndView;
        host.m_backend.ResizeView(view, 800, 320);
        for (const FileOffset offset : offsets)
            host.TypeAt(view, offset, ch);
        return view;
    }

    std::string JournalFolder() const { return m_dir.File("state/octopad"); }

    TempDir m_dir;
    std::string m_path = m_dir.File("data.bin");
    std::vector<std::uint8_t> m_bytes = PatternBytes(20000, 5, 'Z');
};

// The limit is put on the running program, whose own start-up must keep the signal from ending
// it; the child starts from the default disposition whatever the test runner set.
TEST_F(FileSafety, AWritePastTheSizeLimitIsReportedAndKeepsTheRestPending) {
    struct Report {
        bool bLimited;
        std::size_t nBoxes;
        char szBox[128];
        bool bSaveEnabled;
        std::size_t nRuns;
        FileOffset nPendingBytes;
    };
    const auto report = RunInChild([&] {
        Report r{};
        std::signal(SIGXFSZ, SIG_DFL);
        std::signal(SIGPIPE, SIG_DFL);
        AppHost host;
        CByteView& view = OpenAndType(host, {0, 19999}, U'Z');
        const rlimit limit{10000, RLIM_INFINITY};
        r.bLimited = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        host.m_backend.ClearShownBoxes();
        host.m_backend.SendCommand(ID_FILE_SAVE);
        const auto& boxes = host.m_backend.GetShownBoxes();
        r.nBoxes = boxes.size();
        if (!boxes.empty())
            std::strncpy(r.szBox, boxes[0].strText.c_str(), sizeof r.szBox - 1);
        r.bSaveEnabled = QueryCommandState(host.MainFrame(), ID_FILE_SAVE).bEnabled;
        r.nRuns = view.m_pChanges->RunCount();
        r.nPendingBytes = view.m_pChanges->PendingBytes();
        return r;
    });
    ASSERT_TRUE(report.has_value()) << "the program died instead of reporting the failed write";
    ASSERT_TRUE(report->bLimited);
    EXPECT_EQ(report->nBoxes, 1u);
    EXPECT_STREQ(report->szBox, "Cannot save changes: File too large");
    EXPECT_TRUE(report->bSaveEnabled);
    EXPECT_EQ(report->nRuns, 1u);
    EXPECT_EQ(report->nPendingBytes, 1u);
    const std::vector<std::uint8_t> disk = ReadWholeFile(m_path);
    ASSERT_EQ(disk.size(), m_bytes.size());
    EXPECT_EQ(disk[0], 'Z');
    EXPECT_EQ(disk[19999], m_bytes[19999]);
    EXPECT_TRUE(std::filesystem::is_empty(JournalFolder()));
}

TEST_F(FileSafety, ASaveWhoseJournalCannotBeWrittenIsNotStarted) {
    ASSERT_TRUE(WriteWholeFile(m_dir.File("state"), {}));  // a file where the folder must go
    AppHost host;
    CByteView& view = OpenAndType(host, {3}, U'Z');
    host.m_backend.SendCommand(ID_FILE_SAVE);
    const auto& boxes = host.m_backend.GetShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].strText, "Cannot save changes: the save journal cannot be written in " +
                                    JournalFolder() + ": Not a directory. Nothing was written.");
    EXPECT_EQ(boxes[0].nType, MB_OK | MB_ICONWARNING);
    EXPECT_TRUE(view.HasPendingChanges());
    EXPECT_TRUE(QueryCommandState(host.MainFrame(), ID_FILE_SAVE).bEnabled);
    EXPECT_EQ(ReadWholeFile(m_path), m_bytes);
}

// A process that dies after its journal reached the disk and one of two runs reached the file.
TEST_F(FileSafety, OpeningAFileWhoseSaveWasInterruptedFinishesItAndSaysSo) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ByteFile file;
        file.Open(m_path);
        ChangeList changes(file);
        changes.SetByte(5, 'A');
        changes.SetByte(15000, 'B');
        SaveJournal journal(JournalFolder());
        const bool begun = journal.Begin(changes);
        file.WriteAt(5, reinterpret_cast<const std::uint8_t*>("A"), 1);
        ::_exit(begun ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    AppHost host;
    ASSERT_TRUE(host.Start({m_path}));
    host.Idle();
    const auto& boxes = host.m_backend.GetShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].strText, "The last save of " + m_path +
                                    " was interrupted. It has now been finished: the file holds "
                                    "every change of that save.");
    m_bytes[5] = 'A';
    m_bytes[15000] = 'B';
    EXPECT_EQ(ReadWholeFile(m_path), m_bytes);
    CByteView& view = host.ActiveChild()->m_wndView;
    EXPECT_EQ(view.m_pWindow[5], 'A');
    EXPECT_FALSE(view.HasPendingChanges());
    EXPECT_TRUE(std::filesystem::is_empty(JournalFolder()));
}

}  // namespace
