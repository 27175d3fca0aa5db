#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

#include "child_process.h"
#include "model/byte_file.h"
#include "model/change_list.h"
#include "temp_dir.h"

namespace {

constexpr std::uint8_t kSentinel = 0xA5;

class ModelChangeListCommit : public ::testing::Test {
  protected:
    // A file of size pattern bytes, kept in m_expected as what the disk should hold.
    std::string MakeFile(std::size_t size) {
        const std::string path = m_dir.File("data.bin");
        m_expected = PatternBytes(size, 11, kSentinel);
        EXPECT_TRUE(WriteWholeFile(path, m_expected));
        return path;
    }

    // Records a block and the same bytes in m_expected.
    void Record(ChangeList& list, FileOffset offset, const std::vector<std::uint8_t>& bytes) {
        list.SetBytes(offset, bytes.data(), bytes.size());
        std::copy(bytes.begin(), bytes.end(), m_expected.begin() + offset);
    }

    TempDir m_dir;
    std::vector<std::uint8_t> m_expected;
};

TEST_F(ModelChangeListCommit, WritesScatteredChangesInPlaceAndNothingElse) {
    const std::string path = MakeFile(64 * 1024);
    ByteFile file;
    ASSERT_EQ(file.Open(path), ByteFile::OpenResult::ReadWrite);
    ChangeList list(file);
    for (const FileOffset offset : {0u, 1u, 4095u, 4096u, 10239u, 10240u, 40000u, 65535u}) {
        const std::uint8_t value = static_cast<std::uint8_t>(~m_expected[offset]);
        list.SetByte(offset, value);
        m_expected[offset] = value;
    }
    Record(list, 30000, PatternBytes(300, 12, kSentinel));
    Record(list, 30100, PatternBytes(8, 13, kSentinel));

    const ChangeList::CommitResult result = list.Commit();
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.error, 0);
    EXPECT_FALSE(list.HasChanges());
    EXPECT_EQ(list.RunCount(), 0u);
    EXPECT_EQ(list.PendingBytes(), 0u);
    EXPECT_EQ(ReadWholeFile(path), m_expected);
}

// A value put back to what the disk held stays pending: the disk may have changed since it was
// read, and the user's last word is what must land.
TEST_F(ModelChangeListCommit, ChangeBackToTheReadValueIsStillWritten) {
    const std::string path = MakeFile(16);
    ByteFile file;
    ASSERT_EQ(file.Open(path), ByteFile::OpenResult::ReadWrite);
    ChangeList list(file);
    list.SetByte(3, m_expected[3]);
    EXPECT_TRUE(list.HasChanges());

    ByteFile other;
    ASSERT_EQ(other.Open(path), ByteFile::OpenResult::ReadWrite);
    const std::uint8_t meddled = static_cast<std::uint8_t>(~m_expected[3]);
    ASSERT_TRUE(other.WriteAt(3, &meddled, 1));

    ASSERT_TRUE(list.Commit().ok);
    EXPECT_EQ(ReadWholeFile(path), m_expected);
}

// Nothing pending: the file is not touched, which a closed file (that would fail any call) shows.
TEST_F(ModelChangeListCommit, NothingPendingSucceedsWithoutTouchingTheFile) {
    ByteFile closed;
    ChangeList list(closed);
    const ChangeList::CommitResult result = list.Commit();
    EXPECT_TRUE(result.ok);
    EXPECT_EQ(result.error, 0);
    EXPECT_EQ(closed.LastError(), 0);
}

// A real failing write: in a child, the file size limit is set so that writes past it fail with
// EFBIG. The runs below the limit are written and dropped, the run straddling it (which gets a
// short write first) and the one past it stay pending; once the limit is lifted, a second commit
// writes them.
TEST_F(ModelChangeListCommit, FailingWriteKeepsTheUnwrittenRunsPending) {
    constexpr rlim_t kLimit = 16 * 1024;
    const std::string path = MakeFile(8 * 1024);
    m_expected.resize(20004, 0);
    const std::vector<std::uint8_t> low = PatternBytes(4, 21, kSentinel);
    const std::vector<std::uint8_t> mid = PatternBytes(10, 22, kSentinel);
    const std::vector<std::uint8_t> straddling = PatternBytes(10, 23, kSentinel);
    const std::vector<std::uint8_t> past = PatternBytes(4, 24, kSentinel);

    struct Report {
        bool limited;
        ChangeList::CommitResult first;
        std::size_t runsLeft;
        FileOffset bytesLeft;
        std::uint8_t pendingPast[4];
        bool lowWritten;
        ChangeList::CommitResult second;
        std::size_t runsAfterRetry;
    };
    const auto report = RunInChild([&] {
        Report r{};
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        const rlim_t hard = limit.rlim_max;
        limit.rlim_cur = kLimit;
        r.limited = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        ByteFile file;
        file.Open(path);
        ChangeList list(file);
        list.SetBytes(20000, past.data(), past.size());
        list.SetBytes(kLimit - 4, straddling.data(), straddling.size());
        list.SetBytes(5000, mid.data(), mid.size());
        list.SetBytes(100, low.data(), low.size());
        r.first = list.Commit();
        r.runsLeft = list.RunCount();
        r.bytesLeft = list.PendingBytes();
        std::fill(std::begin(r.pendingPast), std::end(r.pendingPast), kSentinel);
        list.Overlay(r.pendingPast, 20000, sizeof r.pendingPast);
        std::vector<std::uint8_t> disk(low.size(), kSentinel);
        r.lowWritten = file.ReadAt(100, disk.data(), disk.size()) == disk.size() && disk == low;
        limit.rlim_cur = hard;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        r.second = list.Commit();
        r.runsAfterRetry = list.RunCount();
        return r;
    });
    ASSERT_TRUE(report.has_value()) << "the child process died";
    ASSERT_TRUE(report->limited);
    EXPECT_FALSE(report->first.ok);
    EXPECT_EQ(report->first.error, EFBIG);
    EXPECT_EQ(report->runsLeft, 2u);
    EXPECT_EQ(report->bytesLeft, straddling.size() + past.size());
    EXPECT_TRUE(std::equal(past.begin(), past.end(), std::begin(report->pendingPast)));
    EXPECT_TRUE(report->lowWritten);
    EXPECT_TRUE(report->second.ok);
    EXPECT_EQ(report->runsAfterRetry, 0u);

    std::copy(low.begin(), low.end(), m_expected.begin() + 100);
    std::copy(mid.begin(), mid.end(), m_expected.begin() + 5000);
    std::copy(straddling.begin(), straddling.end(), m_expected.begin() + (kLimit - 4));
    std::copy(past.begin(), past.end(), m_expected.begin() + 20000);
    EXPECT_EQ(ReadWholeFile(path), m_expected);
}

// A file opened for reading only refuses the first write with EBADF; nothing may be dropped.
TEST_F(ModelChangeListCommit, CommitOnReadOnlyFileKeepsEverythingPending) {
    const std::string path = MakeFile(64);
    ASSERT_EQ(::chmod(m_dir.Path().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);

    struct Report {
        bool unprivileged;
        ByteFile::OpenResult opened;
        ChangeList::CommitResult result;
        std::size_t runs;
        FileOffset bytes;
    };
    const auto report = RunInChild([&path] {
        Report r{};
        r.unprivileged = BecomeUnprivileged();
        ByteFile file;
        r.opened = file.Open(path);
        ChangeList list(file);
        const std::uint8_t block[] = {1, 2, 3};
        list.SetByte(2, 9);
        list.SetBytes(40, block, sizeof block);
        r.result = list.Commit();
        r.runs = list.RunCount();
        r.bytes = list.PendingBytes();
        return r;
    });
    ASSERT_TRUE(report.has_value()) << "the child process died";
    ASSERT_TRUE(report->unprivileged);
    ASSERT_EQ(report->opened, ByteFile::OpenResult::ReadOnly);
    EXPECT_FALSE(report->result.ok);
    EXPECT_EQ(report->result.error, EBADF);
    EXPECT_EQ(report->runs, 2u);
    EXPECT_EQ(report->bytes, 4u);
    EXPECT_EQ(ReadWholeFile(path), m_expected);
}

}  // namespace
