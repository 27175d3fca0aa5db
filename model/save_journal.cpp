#include "model/save_journal.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "model/checksum.h"
#include "model/journal_format.h"
#include "model/journal_io.h"
#include "model/journal_writer.h"

namespace {

using namespace journal;

// Closing the last descriptor of a removed journal gives its blocks back to the file system,
// which for a journal of tens of megabytes takes as long as writing a good part of it did. The
// save is whole by then, so a journal this long is closed on a thread of its own.
constexpr std::uint64_t kCloseAside = 8 * 1024 * 1024;

void CloseAside(int fd) {
    try {
        std::thread([fd] { ::close(fd); }).detach();
    } catch (const std::system_error&) {
        ::close(fd);
    }
}

}  // namespace

SaveJournal::SaveJournal(std::string folder) : m_folder(std::move(folder)) {}

SaveJournal::~SaveJournal() {
    Discard();
}

bool SaveJournal::Begin(const ChangeList& changes) {
    Discard();
    const int fileFd = changes.File().Descriptor();
    struct stat info {};
    if (fileFd < 0) {
        return Fail(EBADF);
    }
    if (::fstat(fileFd, &info) != 0) {
        return Fail(errno);
    }
    const std::string canonicalPath = PathOfDescriptor(fileFd);
    if (canonicalPath.empty() || canonicalPath.size() > kPathLimit) {
        return Fail(canonicalPath.empty() ? ENOENT : ENAMETOOLONG);
    }
    if (!MakeFolders(m_folder)) {
        return Fail(errno);
    }
    std::string name = m_folder + "/" + NameTemplate(canonicalPath, info.st_dev, info.st_ino);
    m_fd = ::mkostemps(name.data(), sizeof kSuffix - 1, O_CLOEXEC);
    if (m_fd < 0) {
        return Fail(errno);
    }
    m_path = std::move(name);
    // Held until the journal is finished or removed, so recovery in another process skips it.
    if (::flock(m_fd, LOCK_EX) != 0) {
        return Fail(errno);
    }

    const RunMap& runs = changes.Runs();
    JournalHeader header{};
    std::memcpy(header.magic, kMagic, sizeof header.magic);
    header.version = kVersion;
    header.pathLength = static_cast<std::uint32_t>(canonicalPath.size());
    header.device = static_cast<std::uint64_t>(info.st_dev);
    header.inode = static_cast<std::uint64_t>(info.st_ino);
    header.oldSize = static_cast<std::uint64_t>(info.st_size);
    // Runs never shorten a file.
    header.newSize = std::max<std::uint64_t>(header.oldSize, changes.PendingEnd());
    header.runCount = runs.size();
    header.runBytes = changes.PendingBytes();
    const std::uint64_t headerChecksum = HeaderChecksum(header, canonicalPath);
    std::string head(reinterpret_cast<const char*>(&header), sizeof header);
    head += canonicalPath;
    head.append(reinterpret_cast<const char*>(&headerChecksum), sizeof headerChecksum);
    if (!WriteAllAt(m_fd, head.data(), head.size(), 0)) {
        return Fail(errno);
    }

    BlockWriter writer(m_fd, m_path, headerChecksum, head.size());
    for (const RunMap::Run& run : runs) {
        if (!writer.Add(run)) {
            return Fail(errno);
        }
    }
    // The journal's bytes, then its name in the folder, must be on disk before the file is
    // touched: a journal lost to a power cut would leave a half-written file unrecoverable.
    if (!writer.Close(header.runCount, header.runBytes) || !SyncData(m_fd) ||
        !SyncFolder(m_folder)) {
        return Fail(errno);
    }
    m_end = writer.Written();
    return true;
}

void SaveJournal::Finish() {
    if (m_fd < 0) {
        return;
    }
    // Not synced, and a failure changes nothing: should the mark be lost, the next opening
    // finishes the save once more, which writes the same bytes again.
    WriteDoneMark(m_fd, m_end);
    ::unlink(m_path.c_str());
    if (m_end >= kCloseAside) {
        CloseAside(std::exchange(m_fd, -1));
    }
    Close();
}

void SaveJournal::Discard() {
    if (m_fd < 0) {
        return;
    }
    ::unlink(m_path.c_str());
    Close();
}

void SaveJournal::Close() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
    m_fd = -1;
    m_path.clear();
    m_end = 0;
}

bool SaveJournal::Fail(int error) {
    Discard();
    m_lastError = error;
    return false;
}

std::string DefaultJournalFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/') {
        return std::string(state) + "/octopad";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return std::string(home) + "/.local/state/octopad";
    }
    const passwd* user = ::getpwuid(::getuid());
    const std::string userHome = user != nullptr && user->pw_dir != nullptr ? user->pw_dir : "";
    return userHome + "/.local/state/octopad";
}

JournaledSaveResult SaveWithJournal(ChangeList& changes, const std::string& folder) {
    if (!changes.HasChanges()) {
        return {true, 0, false};
    }
    const ByteFile& file = changes.File();
    if (!file.IsOpen() || file.IsReadOnly()) {
        return {false, EBADF, false};
    }
    SaveJournal journal(folder);
    if (!journal.Begin(changes)) {
        return {false, journal.LastError(), true};
    }
    const ChangeList::CommitResult result = changes.Commit();
    // After a failed write the file holds exactly the runs Commit() dropped, and the rest stay
    // pending on screen: the journal describes a save that no longer exists, so it goes.
    if (result.ok) {
        journal.Finish();
    } else {
        journal.Discard();
    }
    return {result.ok, result.error, false};
}
