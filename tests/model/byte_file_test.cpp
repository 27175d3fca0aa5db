/*
 * Checks ByteFile against the real file system: opening a path read-write, read-only or not at
 * all, reading and writing at 64-bit offsets, truncating, syncing, moving, and the errno it keeps
 * in LastError. Each test builds its files in a TempDir and compares the bytes on disk, read back
 * with ReadWholeFile or pread, with an expected copy kept beside them. Buffers are prefilled with
 * a sentinel byte the pattern never holds, so any byte a call writes beyond its count shows. Opens
 * that need another user, or that could block, run in a child through RunInChild, and a missing
 * report means the child died or ran out of time.
 */
#include "model/byte_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "child_process.h"
#include "temp_dir.h"

namespace {

// Filler for buffers; MakeFile's pattern never holds it, so seeing it means a byte was not
// written.
constexpr std::uint8_t kSentinel = 0xA5;

class ModelByteFile : public ::testing::Test {
  protected:
    // A file of count pattern bytes (never the sentinel) named name in the test's folder.
    std::string MakeFile(const std::string& name, std::size_t count) {
        const std::string path = m_dir.File(name);
        // m_content keeps the bytes written here so tests can patch or resize it and compare it
        // with the disk.
        m_content = PatternBytes(count, 7, kSentinel);
        EXPECT_TRUE(WriteWholeFile(path, m_content));
        return path;
    }

    TempDir m_dir;
    std::vector<std::uint8_t> m_content;
};

TEST_F(ModelByteFile, OpensWritableFileForReadingAndWriting) {
    const std::string path = MakeFile("data.bin", 64);
    ByteFile file;
    ASSERT_EQ(file.Open(path), ByteFile::OpenResult::ReadWrite);
    EXPECT_TRUE(file.IsOpen());
    EXPECT_FALSE(file.IsReadOnly());
    EXPECT_EQ(file.Size(), 64u);

    const std::uint8_t patch[] = {0x00, 0xFF, 0x10};
    ASSERT_TRUE(file.WriteAt(30, patch, sizeof patch));
    // Mirrors the write in the expected bytes: offsets 30 to 32 become 00, FF and 10.
    std::copy(std::begin(patch), std::end(patch), m_content.begin() + 30);
    EXPECT_EQ(ReadWholeFile(path), m_content);

    file.Close();
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.Size(), 0u);
}

// Root may write any file whatever its mode bits, so the open runs as the unprivileged user in a
// child; the folder is 0755 so that user can reach the 0444 file.
TEST_F(ModelByteFile, OpensUnwritableFileReadOnlyAndRefusesWrites) {
    const std::string path = MakeFile("locked.bin", 32);
    ASSERT_EQ(::chmod(m_dir.Path().c_str(), 0755), 0);
    // 0444 leaves the file readable by every user and writable by none but root.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);

    struct Report {
        bool unprivileged;
        ByteFile::OpenResult result;
        bool readOnly;
        std::size_t readCount;
        std::uint8_t firstBytes[8];
        bool writeOk;
        int writeError;
    };
    // The child drops privileges before opening, and each outcome goes back in Report for the
    // parent to check.
    const auto report = RunInChild([&path] {
        Report r{};
        r.unprivileged = BecomeUnprivileged();
        ByteFile file;
        r.result = file.Open(path);
        r.readOnly = file.IsReadOnly();
        // Prefilled with the sentinel so a read that wrote fewer bytes than it reported would
        // show.
        std::fill(std::begin(r.firstBytes), std::end(r.firstBytes), kSentinel);
        r.readCount = file.ReadAt(0, r.firstBytes, sizeof r.firstBytes);
        const std::uint8_t patch = 0;
        r.writeOk = file.WriteAt(0, &patch, 1);
        // The test expects EBADF for the refused write, the same code a closed file gives below.
        r.writeError = file.LastError();
        return r;
    });
    ASSERT_TRUE(report.has_value()) << "the child process died";
    // If the child were still root it could write the file, and the read-only checks would prove
    // nothing.
    ASSERT_TRUE(report->unprivileged);
    EXPECT_EQ(report->result, ByteFile::OpenResult::ReadOnly);
    EXPECT_TRUE(report->readOnly);
    ASSERT_EQ(report->readCount, sizeof report->firstBytes);
    EXPECT_TRUE(std::equal(std::begin(report->firstBytes), std::end(report->firstBytes),
                           m_content.begin()));
    EXPECT_FALSE(report->writeOk);
    EXPECT_EQ(report->writeError, EBADF);
    EXPECT_EQ(ReadWholeFile(path), m_content);
}

// A row: its name, a function that makes the path inside the test's folder, and the errno Open
// must leave.
struct RefusedPath {
    const char* name;
    std::function<std::string(const TempDir&)> make;
    int error;
};

// Failure messages name the row rather than dumping its bytes.
void PrintTo(const RefusedPath& row, std::ostream* out) {
    *out << row.name;
}

class ModelByteFileRefuses : public ::testing::TestWithParam<RefusedPath> {
  protected:
    TempDir m_dir;
};

// Binding a Unix socket leaves a socket node at the path after the descriptor is closed; strncpy
// copies at most one less than sun_path, so the zeroed last byte stays a terminator.
std::string MakeSocket(const TempDir& dir) {
    const std::string path = dir.File("socket");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
    return path;
}

// The open runs in a child with an alarm, so a FIFO that made Open() wait for a writer fails the
// test instead of hanging it.
TEST_P(ModelByteFileRefuses, AnythingButARegularFile) {
    const std::string path = GetParam().make(m_dir);
    struct Report {
        ByteFile::OpenResult result;
        bool open;
        int error;
    };
    const auto report = RunInChild(
        [&path] {
            ByteFile file;
            const ByteFile::OpenResult result = file.Open(path);
            return Report{result, file.IsOpen(), file.LastError()};
        },
        5);
    ASSERT_TRUE(report.has_value()) << "Open() blocked or crashed";
    EXPECT_EQ(report->result, ByteFile::OpenResult::Failed);
    EXPECT_FALSE(report->open);
    EXPECT_EQ(report->error, GetParam().error);
}

// Missing and empty paths fail with ENOENT and a directory with EISDIR; a FIFO, a socket and
// /dev/null, none of them a regular file, are refused with EOPNOTSUPP.
INSTANTIATE_TEST_SUITE_P(
    Paths, ModelByteFileRefuses,
    ::testing::Values(
        RefusedPath{"Missing", [](const TempDir& dir) { return dir.File("absent"); }, ENOENT},
        RefusedPath{"EmptyPath", [](const TempDir&) { return std::string(); }, ENOENT},
        RefusedPath{"Directory", [](const TempDir& dir) { return dir.Path(); }, EISDIR},
        RefusedPath{"Fifo",
                    [](const TempDir& dir) {
                        const std::string path = dir.File("fifo");
                        EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
                        return path;
                    },
                    EOPNOTSUPP},
        RefusedPath{"Socket", MakeSocket, EOPNOTSUPP},
        RefusedPath{"CharacterDevice", [](const TempDir&) { return std::string("/dev/null"); },
                    EOPNOTSUPP}),
    [](const ::testing::TestParamInfo<RefusedPath>& row) { return row.param.name; });

// An empty file still opens read-write, and a read at 0 returns 0 and leaves all 16 sentinel
// bytes.
TEST_F(ModelByteFile, OpensEmptyFileAndReadsNothing) {
    const std::string path = MakeFile("empty.bin", 0);
    ByteFile file;
    ASSERT_EQ(file.Open(path), ByteFile::OpenResult::ReadWrite);
    EXPECT_EQ(file.Size(), 0u);
    std::vector<std::uint8_t> buffer(16, kSentinel);
    EXPECT_EQ(file.ReadAt(0, buffer.data(), buffer.size()), 0u);
    EXPECT_EQ(buffer, std::vector<std::uint8_t>(16, kSentinel));
}

// Reads that start before, at and past the end: the count is what the file holds and no byte of
// the buffer beyond the count is touched.
TEST_F(ModelByteFile, ReadStopsAtEndOfFileWithoutTouchingTheRest) {
    const std::string path = MakeFile("short.bin", 100);
    ByteFile file;
    ASSERT_EQ(file.Open(path), ByteFile::OpenResult::ReadWrite);
    struct Read {
        FileOffset offset;
        std::size_t len;
    };
    // Reads inside the file, crossing its end (90 + 32 finds only 10), on the last byte, at and
    // far past the end, and of length zero.
    for (const Read read : {Read{0, 100}, Read{90, 32}, Read{99, 1}, Read{99, 2}, Read{100, 8},
                            Read{5000, 8}, Read{0, 0}}) {
        SCOPED_TRACE(::testing::Message() << "offset " << read.offset << " len " << read.len);
        // Four extra sentinel bytes after the requested length show any write past it.
        std::vector<std::uint8_t> buffer(read.len + 4, kSentinel);
        const std::size_t count = file.ReadAt(read.offset, buffer.data(), read.len);
        // Expected count, e.g. offset 99 with length 2 finds 1 byte available and returns 1, and
        // offset 5000 returns 0.
        const std::size_t available =
            read.offset >= m_content.size() ? 0 : m_content.size() - read.offset;
        ASSERT_EQ(count, std::min(read.len, available));
        std::vector<std::uint8_t> expected(read.len + 4, kSentinel);
        // The start is clamped to the content size so past-the-end reads copy zero bytes from a
        // valid iterator.
        std::copy_n(m_content.begin() + std::min<std::size_t>(read.offset, m_content.size()), count,
                    expected.begin());
        EXPECT_EQ(buffer, expected);
    }
}

// A 5 GiB sparse file: a write just below 5 GiB must land there, not 4 GiB lower where a 32-bit
// position would put it, and reads past it must stop at the new end.
TEST_F(ModelByteFile, ReadsAndWritesPastFourGiB) {
    constexpr FileOffset kFiveGiB = 5ull << 30;
    // kWrapped is 1 GiB, where the write would land if its 5 GiB position were cut to 32 bits.
    constexpr FileOffset kWrapped = kFiveGiB - (1ull << 32);
    const std::string path = MakeFile("sparse.bin", 0);
    ByteFile file;
    ASSERT_EQ(file.Open(path), ByteFile::OpenResult::ReadWrite);
    // Truncate grows the empty file to 5 GiB of zero bytes.
    ASSERT_TRUE(file.Truncate(kFiveGiB));
    EXPECT_EQ(file.Size(), kFiveGiB);

    const std::uint8_t patch[] = {1, 2, 3, 4, 5, 6};
    // The six bytes start 3 before the end, so three land past it and the size grows by 3.
    ASSERT_TRUE(file.WriteAt(kFiveGiB - 3, patch, sizeof patch));
    EXPECT_EQ(file.Size(), kFiveGiB + 3);

    std::vector<std::uint8_t> buffer(16, kSentinel);
    // A 16-byte read from 5 GiB - 5 finds only 8 bytes: two zeros, then the six written, and the
    // last 8 buffer bytes keep the sentinel.
    ASSERT_EQ(file.ReadAt(kFiveGiB - 5, buffer.data(), buffer.size()), 8u);
    const std::vector<std::uint8_t> expected = {
        0,         0,         1,         2,         3,         4,         5,         6,
        kSentinel, kSentinel, kSentinel, kSentinel, kSentinel, kSentinel, kSentinel, kSentinel};
    EXPECT_EQ(buffer, expected);

    // A separate descriptor checks what is on disk without going through ByteFile.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    std::uint8_t independent[6] = {};
    EXPECT_EQ(::pread(fd, independent, sizeof independent, static_cast<off_t>(kFiveGiB - 3)), 6);
    EXPECT_TRUE(std::equal(std::begin(independent), std::end(independent), std::begin(patch)));
    std::uint8_t wrapped[6] = {kSentinel, kSentinel, kSentinel, kSentinel, kSentinel, kSentinel};
    // At kWrapped - 3 the file must still hold only zeros.
    EXPECT_EQ(::pread(fd, wrapped, sizeof wrapped, static_cast<off_t>(kWrapped - 3)), 6);
    EXPECT_TRUE(std::all_of(std::begin(wrapped), std::end(wrapped), [](auto b) { return b == 0; }));
    ::close(fd);
}

TEST_F(ModelByteFile, TruncateCutsAndExtendsTheFile) {
    const std::string path = MakeFile("cut.bin", 100);
    ByteFile file;
    ASSERT_EQ(file.Open(path), ByteFile::OpenResult::ReadWrite);
    ASSERT_TRUE(file.Truncate(40));
    ASSERT_TRUE(file.Sync());
    m_content.resize(40);
    EXPECT_EQ(ReadWholeFile(path), m_content);
    // Cut to 40 then grown to 50: the cut bytes do not come back, and the 10 new bytes read as
    // zeros.
    ASSERT_TRUE(file.Truncate(50));
    m_content.resize(50, 0);
    EXPECT_EQ(ReadWholeFile(path), m_content);
}

TEST_F(ModelByteFile, MovingHandsOverTheOpenFile) {
    const std::string path = MakeFile("moved.bin", 10);
    ByteFile first;
    ASSERT_EQ(first.Open(path), ByteFile::OpenResult::ReadWrite);
    // Move construction and move assignment each leave the source closed, and the last owner still
    // reads byte 9.
    ByteFile second(std::move(first));
    EXPECT_FALSE(first.IsOpen());
    ASSERT_TRUE(second.IsOpen());

    ByteFile third;
    third = std::move(second);
    EXPECT_FALSE(second.IsOpen());
    std::uint8_t byte = kSentinel;
    ASSERT_EQ(third.ReadAt(9, &byte, 1), 1u);
    EXPECT_EQ(byte, m_content[9]);
}

// Every call on a file never opened fails: ReadAt returns 0 and leaves the buffer alone, and the
// others return false with EBADF.
TEST_F(ModelByteFile, CallsOnAClosedFileFailWithBadDescriptor) {
    ByteFile file;
    const std::uint8_t byte = 1;
    std::uint8_t buffer = kSentinel;
    EXPECT_EQ(file.ReadAt(0, &buffer, 1), 0u);
    EXPECT_EQ(buffer, kSentinel);
    EXPECT_FALSE(file.WriteAt(0, &byte, 1));
    EXPECT_EQ(file.LastError(), EBADF);
    EXPECT_FALSE(file.Sync());
    EXPECT_FALSE(file.Truncate(0));
    EXPECT_EQ(file.LastError(), EBADF);
}

}  // namespace
