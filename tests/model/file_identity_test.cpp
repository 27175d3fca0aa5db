// The open file beside the file on disk: what another program did is named without reading.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "model/byte_file.h"
#include "temp_dir.h"

namespace {

// fnOutside changes the file through the system rather than through ByteFile and reports whether
// it managed to; expected is what CheckOnDisk must then report.
struct ChangeCase {
    const char* szName;
    std::function<bool(const TempDir& dir, const std::string& strPath)> fnOutside;
    DiskChange expected;
};

// Returns true only if every byte was written and close succeeded; close still runs when open
// failed, and close(-1) fails, so that case gives false.
bool WriteAt(const std::string& strPath, off_t offset, const char* sz, std::size_t n) {
    const int fd = ::open(strPath.c_str(), O_WRONLY);
    const bool bOk = fd >= 0 && ::pwrite(fd, sz, n, offset) == static_cast<ssize_t>(n);
    return ::close(fd) == 0 && bOk;
}

// Leaves the access time alone and sets the modification time to 1000 seconds after the epoch, so
// the file differs only in its time, not its length or bytes.
bool TouchTime(const std::string& strPath) {
    const timespec times[2] = {{0, UTIME_OMIT}, {1000, 0}};
    return ::utimensat(AT_FDCWD, strPath.c_str(), times, 0) == 0;
}

// Every case starts from the 8-byte file written by the test.
const ChangeCase kChangeCases[] = {
    {"Nothing", [](const TempDir&, const std::string&) { return true; }, DiskChange::None},
    {"Cut", [](const TempDir&, const std::string& p) { return ::truncate(p.c_str(), 3) == 0; },
     DiskChange::Shorter},
    {"Emptied", [](const TempDir&, const std::string& p) { return ::truncate(p.c_str(), 0) == 0; },
     DiskChange::Shorter},
    {"Grown", [](const TempDir&, const std::string& p) { return WriteAt(p, 8, "xy", 2); },
     DiskChange::Longer},
    {"WrittenInPlace", [](const TempDir&, const std::string& p) { return TouchTime(p); },
     DiskChange::Modified},
    {"Deleted", [](const TempDir&, const std::string& p) { return ::unlink(p.c_str()) == 0; },
     DiskChange::Deleted},
    {"RenamedAway",
     [](const TempDir& dir, const std::string& p) {
         return ::rename(p.c_str(), dir.File("moved").c_str()) == 0;
     },
     DiskChange::Deleted},
    {"ReplacedByRename",
     [](const TempDir& dir, const std::string& p) {
         // The file put under the name has the same length and bytes as the old one, so only the
         // file itself differs.
         return WriteWholeFile(dir.File("new"), {1, 2, 3, 4, 5, 6, 7, 8}) &&
                ::rename(dir.File("new").c_str(), p.c_str()) == 0;
     },
     DiskChange::Replaced},
    {"DeletedAndMadeAnew",
     [](const TempDir&, const std::string& p) {
         return ::unlink(p.c_str()) == 0 && WriteWholeFile(p, {1, 2, 3, 4, 5, 6, 7, 8});
     },
     DiskChange::Replaced},
};

class CheckOnDisk : public testing::TestWithParam<ChangeCase> {};

TEST_P(CheckOnDisk, NamesWhatAnotherProgramDidAndForgetsItOnceRemembered) {
    TempDir dir;
    const std::string strPath = dir.File("f");
    ASSERT_TRUE(WriteWholeFile(strPath, {1, 2, 3, 4, 5, 6, 7, 8}));
    ByteFile file;
    ASSERT_EQ(file.Open(strPath), ByteFile::OpenResult::ReadWrite);
    ASSERT_TRUE(GetParam().fnOutside(dir, strPath));

    // Asked twice before RememberOnDisk, the answer must not change; RememberOnDisk then takes the
    // file's present state as the one to compare against.
    const DiskCheck check = file.CheckOnDisk();
    EXPECT_EQ(check.change, GetParam().expected);
    EXPECT_EQ(file.CheckOnDisk(), check) << "asking again sees the same";
    file.RememberOnDisk();
    const DiskChange after = file.CheckOnDisk().change;
    // A file without a name, or another one under it, stays so; the rest is known now.
    if (GetParam().expected == DiskChange::Deleted || GetParam().expected == DiskChange::Replaced) {
        EXPECT_EQ(after, GetParam().expected);
    } else {
        EXPECT_EQ(after, DiskChange::None);
    }
}

INSTANTIATE_TEST_SUITE_P(ByteFile, CheckOnDisk, testing::ValuesIn(kChangeCases),
                         [](const testing::TestParamInfo<ChangeCase>& row) {
                             return std::string(row.param.szName);
                         });

TEST(CheckOnDiskOfAFileWithoutAName, IsUnchangedUntilItChanges) {
    // memfd_create gives a file with no name in any directory; ByteFile opens it through its
    // /proc/self/fd path.
    const int fd = memfd_create("anonymous", 0);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "abcd", 4), 4);
    ByteFile file;
    ASSERT_EQ(file.Open("/proc/self/fd/" + std::to_string(fd)), ByteFile::OpenResult::ReadWrite);
    EXPECT_EQ(file.CheckOnDisk().change, DiskChange::None);
    // Cutting the 4-byte file to 2 must then be reported as Shorter.
    ASSERT_EQ(::ftruncate(fd, 2), 0);
    EXPECT_EQ(file.CheckOnDisk().change, DiskChange::Shorter);
    file.Close();
    ::close(fd);
}

}  // namespace
