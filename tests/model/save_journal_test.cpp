// The save journal: saving behind it, refusing to save without it, and what opening a file does
// with the journal of a save that was interrupted and then disturbed in every way that matters.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/byte_file.h"
#include "model/change_list.h"
#include "model/checksum.h"
#include "model/journal_recovery.h"
#include "model/save_journal.h"
#include "save_crash_edits.h"
#include "temp_dir.h"

namespace {

using Outcome = JournalFinding::Outcome;

constexpr std::size_t kFileSize = 13 * 1024 * 1024;

using save_crash::Edit;

// Short runs packed together and two runs long enough for blocks of their own, which go to the
// device in several pieces at once (the first from its own memory, which starts on a large page,
// the second through copies) and end in a stretch written through the file cache.
const std::vector<Edit>& Edits() {
    static const std::vector<Edit> edits = {
        {10, {1, 2, 3}},
        {5000, PatternBytes(700, 3, 0)},
        {70000, PatternBytes(8 * 1024 * 1024 + 3 * 4096 + 7, 4, 0)},
        {17 * 512 * 1024, PatternBytes(4 * 1024 * 1024 + 2 * 4096 + 5, 5, 0)},
        {kFileSize - 1, {9}},
    };
    return edits;
}

std::vector<std::uint8_t> Saved(std::vector<std::uint8_t> bytes) {
    return save_crash::Applied(std::move(bytes), Edits());
}

void Record(ChangeList& changes) {
    save_crash::Record(changes, Edits());
}

TEST(Checksum, DependsOnTheBytesAloneNotOnHowTheyArePassed) {
    const std::vector<std::uint8_t> bytes = PatternBytes(203, 1, 0);
    const std::uint64_t whole = Checksum::Of(bytes.data(), bytes.size());
    for (const std::size_t cut : {0u, 1u, 7u, 31u, 32u, 33u, 64u, 100u, 201u, 202u}) {
        Checksum pieces;
        pieces.Update(bytes.data(), cut);
        pieces.Update(bytes.data() + cut, 1);
        pieces.Update(bytes.data() + cut + 1, bytes.size() - cut - 1);
        EXPECT_EQ(pieces.Value(), whole) << "cut at " << cut;
    }
    // Every single changed byte, a shorter input and another seed all show.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::vector<std::uint8_t> changed = bytes;
        changed[i] ^= 0x10;
        EXPECT_NE(Checksum::Of(changed.data(), changed.size()), whole) << "byte " << i;
    }
    EXPECT_NE(Checksum::Of(bytes.data(), bytes.size() - 1), whole);
    EXPECT_NE(Checksum::Of(bytes.data(), bytes.size(), 1), whole);
}

class SaveJournalTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(WriteWholeFile(m_path, m_old)); }

    std::vector<std::string> Journals() const {
        std::vector<std::string> names;
        if (std::filesystem::exists(m_folder)) {
            for (const auto& entry : std::filesystem::directory_iterator(m_folder)) {
                names.push_back(entry.path().string());
            }
        }
        return names;
    }

    TempDir m_dir;
    std::string m_path = m_dir.File("disk.img");
    std::string m_folder = m_dir.File("state/octopad");
    std::vector<std::uint8_t> m_old = PatternBytes(kFileSize, 2, 0);
};

TEST_F(SaveJournalTest, SaveWritesEveryRunAndLeavesNoJournal) {
    ByteFile file;
    ASSERT_EQ(file.Open(m_path), ByteFile::OpenResult::ReadWrite);
    ChangeList changes(file);
    Record(changes);
    const JournaledSaveResult result = SaveWithJournal(changes, m_folder);
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.error, 0);
    EXPECT_FALSE(changes.HasChanges());
    EXPECT_TRUE(ReadWholeFile(m_path) == Saved(m_old));
    EXPECT_TRUE(std::filesystem::is_directory(m_folder));
    EXPECT_TRUE(Journals().empty());
}

// A journal that cannot be written stops the save before the file is touched.
TEST_F(SaveJournalTest, WithoutAJournalNothingIsWrittenAndAllStaysPending) {
    ASSERT_TRUE(WriteWholeFile(m_dir.File("state"), {}));  // a file where a folder must go
    ByteFile file;
    ASSERT_EQ(file.Open(m_path), ByteFile::OpenResult::ReadWrite);
    ChangeList changes(file);
    Record(changes);
    const FileOffset pending = changes.PendingBytes();
    const JournaledSaveResult result = SaveWithJournal(changes, m_folder);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.journalFailed);
    EXPECT_EQ(result.error, ENOTDIR);
    EXPECT_EQ(changes.PendingBytes(), pending);
    EXPECT_TRUE(ReadWholeFile(m_path) == m_old);
}

// A journal cut short by a limit on file sizes stops the save too, with the system's reason.
TEST_F(SaveJournalTest, AJournalPastAFileSizeLimitStopsTheSave) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{6 * 1024 * 1024, 6 * 1024 * 1024};
        ByteFile file;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0 ||
            file.Open(m_path) != ByteFile::OpenResult::ReadWrite) {
            ::_exit(2);
        }
        ChangeList changes(file);
        Record(changes);
        const FileOffset pending = changes.PendingBytes();
        const JournaledSaveResult result = SaveWithJournal(changes, m_folder);
        const bool asExpected = !result.ok && result.journalFailed && result.error == EFBIG &&
                                changes.PendingBytes() == pending;
        ::_exit(asExpected ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(ReadWholeFile(m_path) == m_old);
    EXPECT_TRUE(Journals().empty());
}

// What the disk holds when the process saving died, and what each disturbance since then does.
struct RecoveryCase {
    const char* name;
    // How many runs reached the file before the process died.
    std::size_t runsWritten;
    // Disturbs the journal or the file after the death; given the journal's path.
    std::function<void(const std::string& journal, const std::string& file)> disturb;
    std::optional<Outcome> outcome;
    // The file afterwards: saved wholly, as it was, or left exactly as disturbed.
    enum { SAVED, OLD, UNTOUCHED } file;
    bool journalKept;
};

void CutTo(const std::string& path, std::uintmax_t size) {
    std::filesystem::resize_file(path, size);
}

void FlipByteAt(const std::string& path, std::uintmax_t offset) {
    std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    bytes.at(offset) ^= 1;
    WriteWholeFile(path, bytes);
}

class JournalRecovery : public SaveJournalTest, public testing::WithParamInterface<RecoveryCase> {
  protected:
    // Saves in a child process that dies once the journal is on disk and runsWritten runs are
    // written in place, as a crash would leave it.
    void DieDuringSave(std::size_t runsWritten) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            ByteFile file;
            file.Open(m_path);
            ChangeList changes(file);
            Record(changes);
            SaveJournal journal(m_folder);
            if (!journal.Begin(changes)) {
                ::_exit(1);
            }
            std::size_t written = 0;
            for (const RunMap::Run& run : changes.Runs()) {
                if (written++ < runsWritten) {
                    file.WriteAt(run.start, run.bytes.data(), run.bytes.size());
                }
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
};

TEST_P(JournalRecovery, BringsTheFileToOneWholeStateOrLeavesAStrangerAlone) {
    const RecoveryCase& c = GetParam();
    DieDuringSave(c.runsWritten);
    const std::vector<std::string> journals = Journals();
    ASSERT_EQ(journals.size(), 1u);
    c.disturb(journals[0], m_path);
    const std::vector<std::uint8_t> disturbed = ReadWholeFile(m_path);

    const std::vector<JournalFinding> findings = RecoverInterruptedSaves(m_folder, m_path);
    if (c.outcome) {
        ASSERT_EQ(findings.size(), 1u);
        EXPECT_EQ(findings[0].outcome, *c.outcome);
        EXPECT_EQ(findings[0].journalPath, journals[0]);
    } else {
        EXPECT_TRUE(findings.empty());
    }
    const std::vector<std::uint8_t> after = ReadWholeFile(m_path);
    switch (c.file) {
        case RecoveryCase::SAVED:
            EXPECT_TRUE(after == Saved(m_old));
            break;
        case RecoveryCase::OLD:
            EXPECT_TRUE(after == m_old);
            break;
        case RecoveryCase::UNTOUCHED:
            EXPECT_TRUE(after == disturbed);
            break;
    }
    EXPECT_EQ(std::filesystem::exists(journals[0]), c.journalKept);
}

const auto kNothing = [](const std::string&, const std::string&) {};

INSTANTIATE_TEST_SUITE_P(
    Cases, JournalRecovery,
    testing::Values(
        RecoveryCase{"DiedHalfWayThroughTheRuns", 2, kNothing, Outcome::Completed,
                     RecoveryCase::SAVED, false},
        RecoveryCase{"DiedBeforeTheFirstRun", 0, kNothing, Outcome::Completed, RecoveryCase::SAVED,
                     false},
        RecoveryCase{"JournalCutInItsHeader", 0,
                     [](const std::string& journal, const std::string&) { CutTo(journal, 40); },
                     Outcome::NeverStarted, RecoveryCase::OLD, false},
        RecoveryCase{"JournalCutBeforeItsFooter", 0,
                     [](const std::string& journal, const std::string&) {
                         CutTo(journal, std::filesystem::file_size(journal) - 20);
                     },
                     Outcome::NeverStarted, RecoveryCase::OLD, false},
        RecoveryCase{"JournalWithADamagedRun", 0,
                     [](const std::string& journal, const std::string&) {
                         FlipByteAt(journal, std::filesystem::file_size(journal) / 2);
                     },
                     Outcome::NeverStarted, RecoveryCase::OLD, false},
        RecoveryCase{"JournalMarkedDone", Edits().size(),
                     [](const std::string& journal, const std::string&) {
                         std::vector<std::uint8_t> bytes = ReadWholeFile(journal);
                         const std::uint64_t mark = 0x656E6F44766153ull;
                         const auto* p = reinterpret_cast<const std::uint8_t*>(&mark);
                         bytes.insert(bytes.end(), p, p + sizeof mark);
                         WriteWholeFile(journal, bytes);
                     },
                     std::nullopt, RecoveryCase::SAVED, false},
        RecoveryCase{"FileReplacedSince", 2,
                     [](const std::string&, const std::string& file) {
                         const std::string other = file + ".new";
                         WriteWholeFile(other, std::vector<std::uint8_t>(kFileSize, 7));
                         std::filesystem::rename(other, file);
                     },
                     Outcome::Mismatch, RecoveryCase::UNTOUCHED, true},
        RecoveryCase{"FileShortenedSince", 2,
                     [](const std::string&, const std::string& file) { CutTo(file, 1000); },
                     Outcome::Mismatch, RecoveryCase::UNTOUCHED, true},
        RecoveryCase{
            "FileLengthenedSince", 2,
            [](const std::string&, const std::string& file) { CutTo(file, kFileSize + 1); },
            Outcome::Mismatch, RecoveryCase::UNTOUCHED, true}),
    [](const testing::TestParamInfo<RecoveryCase>& row) { return std::string(row.param.name); });

class JournalInUse : public JournalRecovery {};

// A journal another process holds belongs to a save still running there: left alone.
TEST_F(JournalInUse, IsSkippedUntilReleased) {
    DieDuringSave(1);
    const std::vector<std::string> journals = Journals();
    ASSERT_EQ(journals.size(), 1u);
    const std::vector<std::uint8_t> before = ReadWholeFile(m_path);
    const int fd = ::open(journals[0].c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_TRUE(RecoverInterruptedSaves(m_folder, m_path).empty());
    EXPECT_TRUE(ReadWholeFile(m_path) == before);
    EXPECT_TRUE(std::filesystem::exists(journals[0]));
    ::close(fd);

    // Once released, the next opening finishes it.
    const std::vector<JournalFinding> findings = RecoverInterruptedSaves(m_folder, m_path);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].outcome, Outcome::Completed);
    EXPECT_TRUE(ReadWholeFile(m_path) == Saved(m_old));
}

}  // namespace
