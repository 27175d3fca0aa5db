/*
 * Wraps the positioned reads, writes and syncs that the journal code uses. Each call retries on
 * EINTR and carries on past short transfers, so callers see either the whole transfer or a failure
 * with errno set. WriteAllAt wraps one buffer as a single piece for WritePiecesAt, which moves the
 * caller's pieces forward as bytes land. Syncing and creating folders, and finding a descriptor's
 * path through /proc, complete the set.
 */
#include "model/journal_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <vector>

namespace journal {

bool WriteAllAt(int fd, const void* data, std::size_t len, std::uint64_t offset) {
    iovec piece{const_cast<void*>(data), len};
    return WritePiecesAt(fd, &piece, 1, offset);
}

bool WritePiecesAt(int fd, iovec* pieces, int count, std::uint64_t offset) {
    for (;;) {
        // Empty pieces are skipped first, so pwritev is only called while bytes remain, and
        // nothing but empty pieces counts as success.
        while (count > 0 && pieces->iov_len == 0) {
            ++pieces;
            --count;
        }
        if (count == 0) {
            return true;
        }
        const ssize_t n = ::pwritev(fd, pieces, count, static_cast<off_t>(offset));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // A zero-byte write while bytes remain would loop forever, so it is reported as EIO.
        if (n == 0) {
            errno = EIO;
            return false;
        }
        offset += static_cast<std::uint64_t>(n);
        // Consumes n bytes from the front of the caller's array in place. For example, pieces of
        // 10 and 20 bytes with n = 15 finish the first piece and leave the second starting 5 bytes
        // in, with 15 bytes left.
        for (auto done = static_cast<std::size_t>(n); done > 0;) {
            const std::size_t step = std::min(done, pieces->iov_len);
            pieces->iov_base = static_cast<char*>(pieces->iov_base) + step;
            pieces->iov_len -= step;
            done -= step;
            if (pieces->iov_len == 0) {
                ++pieces;
                --count;
            }
        }
    }
}

std::size_t ReadAt(int fd, void* data, std::size_t len, std::uint64_t offset) {
    std::size_t done = 0;
    while (done < len) {
        const ssize_t n = ::pread(fd, static_cast<char*>(data) + done, len - done,
                                  static_cast<off_t>(offset + done));
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    return done;
}

bool SyncData(int fd) {
    while (::fdatasync(fd) != 0) {
        if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool ok = true;
    while (::fsync(fd) != 0) {
        if (errno != EINTR) {
            ok = false;
            break;
        }
    }
    // close may change errno, so the fsync error is saved and restored for the caller.
    const int error = errno;
    ::close(fd);
    errno = error;
    return ok;
}

bool MakeFolders(const std::string& folder) {
    // The search starts at 1 so a leading slash never yields an empty or root part. Each prefix up
    // to the next slash is made in turn, so "/a/b" tries "/a" and then "/a/b".
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (!part.empty() && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
        if (slash == std::string::npos) {
            break;
        }
    }
    // EEXIST above also passes when a non-directory has that name, so the final path is checked to
    // be a directory.
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) {
        return false;
    }
    if (!S_ISDIR(info.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

std::string PathOfDescriptor(int fd) {
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    // readlink adds no terminator, and a result that fills the whole buffer may be cut short, so
    // that case is rejected.
    std::vector<char> buffer(PATH_MAX + 1);
    const ssize_t n = ::readlink(link.c_str(), buffer.data(), buffer.size());
    if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size()) {
        return {};
    }
    return std::string(buffer.data(), static_cast<std::size_t>(n));
}

}  // namespace journal
