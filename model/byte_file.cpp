#include "model/byte_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <utility>

#include "model/write_behind.h"

namespace {

static_assert(sizeof(off_t) == 8, "positions past 2 GiB need a 64-bit off_t");

// The last position the system can address; nothing of a file can lie at or beyond it.
constexpr FileOffset kPositionLimit = static_cast<FileOffset>(std::numeric_limits<off_t>::max());

// Opening a FIFO for reading would wait for a writer, so never wait at open time; blocking mode
// is restored once the file is known to be regular.
int OpenWithoutWaiting(const char* path, int access) {
    int fd = -1;
    do {
        fd = ::open(path, access | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// The refusals after which the same file may still be opened for reading.
bool IsWriteRefusal(int error) {
    return error == EACCES || error == EPERM || error == EROFS || error == ETXTBSY;
}

// Anything but a regular file is refused; the error names what was found.
int NotRegularError(mode_t mode) {
    return S_ISDIR(mode) ? EISDIR : EOPNOTSUPP;
}

// Checks that fd is a regular file, as info then says, and switches it back to blocking mode;
// the errno on failure.
int ConfirmRegular(int fd, struct stat& info) {
    if (::fstat(fd, &info) != 0) {
        return errno;
    }
    if (!S_ISREG(info.st_mode)) {
        return NotRegularError(info.st_mode);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        return errno;
    }
    return 0;
}

// Shortens a transfer so that it ends within the addressable positions.
std::size_t ClampToAddressable(FileOffset offset, std::size_t len) {
    if (offset >= kPositionLimit) {
        return 0;
    }
    return static_cast<std::size_t>(std::min<FileOffset>(len, kPositionLimit - offset));
}

}  // namespace

ByteFile::~ByteFile() {
    Close();
}

ByteFile::ByteFile(ByteFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)),
      m_readOnly(std::exchange(other.m_readOnly, false)),
      m_path(std::exchange(other.m_path, {})),
      m_known(std::exchange(other.m_known, {})),
      m_lastError(other.m_lastError) {}

ByteFile& ByteFile::operator=(ByteFile&& other) noexcept {
    if (this != &other) {
        Close();
        m_fd = std::exchange(other.m_fd, -1);
        m_readOnly = std::exchange(other.m_readOnly, false);
        m_path = std::exchange(other.m_path, {});
        m_known = std::exchange(other.m_known, {});
        m_lastError = other.m_lastError;
    }
    return *this;
}

ByteFile::OpenResult ByteFile::Open(const std::string& path) {
    Close();
    // Looking first means a device or FIFO is never opened at all, so opening has no side effect.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        Fail(errno);
        return OpenResult::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        Fail(NotRegularError(info.st_mode));
        return OpenResult::Failed;
    }
    bool readOnly = false;
    int fd = OpenWithoutWaiting(path.c_str(), O_RDWR);
    if (fd < 0 && IsWriteRefusal(errno)) {
        readOnly = true;
        fd = OpenWithoutWaiting(path.c_str(), O_RDONLY);
    }
    if (fd < 0) {
        Fail(errno);
        return OpenResult::Failed;
    }
    // The path may have been replaced between the look and the open; trust only the descriptor.
    struct stat opened {};
    if (const int error = ConfirmRegular(fd, opened); error != 0) {
        ::close(fd);
        Fail(error);
        return OpenResult::Failed;
    }
    m_fd = fd;
    m_readOnly = readOnly;
    m_path = path;
    m_known = IdentityOf(opened);
    return readOnly ? OpenResult::ReadOnly : OpenResult::ReadWrite;
}

FileOffset ByteFile::Size() const {
    struct stat info {};
    if (m_fd < 0) {
        Fail(EBADF);
        return 0;
    }
    if (::fstat(m_fd, &info) != 0) {
        Fail(errno);
        return 0;
    }
    return static_cast<FileOffset>(info.st_size);
}

std::size_t ByteFile::ReadAt(FileOffset offset, std::uint8_t* buf, std::size_t len) const {
    if (m_fd < 0) {
        Fail(EBADF);
        return 0;
    }
    const std::size_t wanted = ClampToAddressable(offset, len);
    std::size_t done = 0;
    while (done < wanted) {
        const ssize_t n =
            ::pread(m_fd, buf + done, wanted - done, static_cast<off_t>(offset + done));
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            Fail(errno);
            return done;
        }
    }
    if (done < len) {
        m_lastError = 0;
    }
    return done;
}

bool ByteFile::WriteAt(FileOffset offset, const std::uint8_t* data, std::size_t len) {
    if (m_fd < 0) {
        return Fail(EBADF);
    }
    if (ClampToAddressable(offset, len) != len) {
        return Fail(EFBIG);
    }
    std::size_t done = 0;
    WriteBehind behind(m_fd, offset);
    while (done < len) {
        const std::size_t stretch = std::min<std::size_t>(len - done, WriteBehind::kStretch);
        const ssize_t n = ::pwrite(m_fd, data + done, stretch, static_cast<off_t>(offset + done));
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            behind.WrittenTo(offset + done);
        } else if (n == 0) {
            // A write that moves nothing would loop for ever; treat it as the device failing.
            return Fail(EIO);
        } else if (errno != EINTR) {
            return Fail(errno);
        }
    }
    return true;
}

bool ByteFile::Sync() {
    if (m_fd < 0) {
        return Fail(EBADF);
    }
    while (::fsync(m_fd) != 0) {
        if (errno != EINTR) {
            return Fail(errno);
        }
    }
    return true;
}

bool ByteFile::Truncate(FileOffset length) {
    if (m_fd < 0) {
        return Fail(EBADF);
    }
    if (length > kPositionLimit) {
        return Fail(EFBIG);
    }
    while (::ftruncate(m_fd, static_cast<off_t>(length)) != 0) {
        if (errno != EINTR) {
            return Fail(errno);
        }
    }
    return true;
}

void ByteFile::Close() {
    if (m_fd >= 0) {
        // Not retried on EINTR: the descriptor is released either way, and a retry could close
        // one that another part of the program has just been given.
        ::close(m_fd);
    }
    m_fd = -1;
    m_readOnly = false;
    m_path.clear();
    m_known = {};
}

DiskCheck ByteFile::CheckOnDisk() const {
    std::optional<FileIdentity> open;
    struct stat info {};
    if (m_fd >= 0 && ::fstat(m_fd, &info) == 0) {
        open = IdentityOf(info);
    }
    std::optional<FileIdentity> atPath;
    if (!m_path.empty() && ::stat(m_path.c_str(), &info) == 0) {
        atPath = IdentityOf(info);
    }
    if (m_fd < 0) {
        return {DiskChange::Deleted, open, atPath};
    }
    return ClassifyDiskChange(m_known, open, atPath);
}

void ByteFile::RememberOnDisk() {
    struct stat info {};
    if (m_fd >= 0 && ::fstat(m_fd, &info) == 0) {
        m_known = IdentityOf(info);
    }
}

bool ByteFile::Fail(int error) const {
    m_lastError = error;
    return false;
}
