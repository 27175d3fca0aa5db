#include "model/save_journal.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "model/checksum.h"
#include "model/direct_writer.h"
#include "model/journal_format.h"
#include "model/journal_io.h"

namespace {

using namespace journal;

// How much journal may be written before the device is asked to start on it.
constexpr std::uint64_t kWriteBehind = 8 * 1024 * 1024;

// Streams the runs into the journal: short runs are packed into blocks of up to kPackedLimit
// bytes, long ones go in blocks of their own, mostly straight to the device.
class BlockWriter {
  public:
    // Writes after the first start bytes of the journal at path, open as fd, which hold the
    // header.
    BlockWriter(int fd, const std::string& path, std::uint64_t headerChecksum, std::uint64_t start)
        : m_fd(fd), m_direct(path), m_chain(kChainSeed), m_written(start), m_flushed(start) {
        m_chain.UpdateWord(headerChecksum);
        m_packed.reserve(kPackedLimit);
    }

    BlockWriter(const BlockWriter&) = delete;
    BlockWriter& operator=(const BlockWriter&) = delete;

    bool Add(const RunMap::Run& run) {
        const std::uint64_t size = run.bytes.size();
        if (size >= kLongRun) {
            return FlushPacked() && WriteLong(run);
        }
        if (m_packed.size() + kPackedEntryHead + size > kPackedLimit && !FlushPacked()) {
            return false;
        }
        const auto length = static_cast<std::uint32_t>(size);
        Append(&run.start, sizeof run.start);
        Append(&length, sizeof length);
        Append(run.bytes.data(), size);
        ++m_entries;
        return true;
    }

    // Writes what is still packed, then the footer; Written() is then the journal's length.
    bool Close(std::uint64_t runCount, std::uint64_t runBytes) {
        if (!FlushPacked()) {
            return false;
        }
        JournalFooter footer{kFooterMagic, m_blocks, runCount, runBytes, m_chain.Value(), 0};
        footer.checksum = FooterChecksum(footer);
        iovec piece = Piece(&footer, sizeof footer);
        return Write(&piece, 1);
    }

    std::uint64_t Written() const { return m_written; }

  private:
    void Append(const void* data, std::size_t len) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        m_packed.insert(m_packed.end(), bytes, bytes + len);
    }

    bool FlushPacked() {
        if (m_packed.empty()) {
            return true;
        }
        const std::uint64_t sum = Checksum::Of(m_packed.data(), m_packed.size(), kPayloadSeed);
        const JournalBlock block = BlockHeader(kPackedBlock, m_entries, m_packed.size());
        iovec pieces[3] = {Piece(&block, sizeof block), Piece(m_packed.data(), m_packed.size()),
                           Piece(&sum, sizeof sum)};
        m_chain.UpdateWord(sum);
        const bool written = Write(pieces, 3);
        m_packed.clear();
        m_entries = 0;
        return written;
    }

    // The run's bytes start at a multiple of kAlign, so that all but a last partial stretch go
    // straight to the device (see DirectWriter); the rest goes out through the file cache in
    // pieces, each summed just before it is written, with the sum after the last.
    bool WriteLong(const RunMap::Run& run) {
        static const std::uint8_t kZeros[kAlign] = {};
        const std::uint8_t* data = run.bytes.data();
        const std::uint64_t size = run.bytes.size();
        const JournalBlock block = BlockHeader(kLongRunBlock, run.start, size);
        const std::uint64_t payloadAt = LongRunPayloadAt(m_written + sizeof block);
        iovec head[2] = {Piece(&block, sizeof block),
                         Piece(kZeros, payloadAt - m_written - sizeof block)};
        if (!Write(head, 2)) {
            return false;
        }
        Checksum sum(kPayloadSeed);
        std::uint64_t done = m_direct.Write(data, size / kAlign * kAlign, payloadAt, sum);
        m_written = m_flushed = payloadAt + done;
        for (;;) {
            const std::uint64_t len = std::min(kLongRunPiece, size - done);
            sum.Update(data + done, len);
            done += len;
            const std::uint64_t value = done == size ? sum.Value() : 0;
            iovec pieces[2] = {Piece(data + done - len, len),
                               Piece(&value, done == size ? sizeof value : 0)};
            if (!Write(pieces, 2)) {
                return false;
            }
            if (done == size) {
                m_chain.UpdateWord(value);
                return true;
            }
        }
    }

    JournalBlock BlockHeader(std::uint32_t kind, std::uint64_t where, std::uint64_t len) {
        JournalBlock block{kBlockMagic, kind, where, len, 0};
        block.headerChecksum = BlockHeaderChecksum(block);
        ++m_blocks;
        return block;
    }

    static iovec Piece(const void* data, std::size_t len) { return {const_cast<void*>(data), len}; }

    bool Write(iovec* pieces, int count) {
        std::uint64_t len = 0;
        for (int i = 0; i < count; ++i) {
            len += pieces[i].iov_len;
        }
        if (!WritePiecesAt(m_fd, pieces, count, m_written)) {
            return false;
        }
        m_written += len;
        // Starts the device on what is written so far while the rest is still being copied, so
        // the sync at the end waits for the last stretch only. A hint: its failure is harmless,
        // since the sync that follows covers everything.
        if (m_written - m_flushed >= kWriteBehind) {
            ::sync_file_range(m_fd, static_cast<off_t>(m_flushed),
                              static_cast<off_t>(m_written - m_flushed), SYNC_FILE_RANGE_WRITE);
            m_flushed = m_written;
        }
        return true;
    }

    int m_fd;
    DirectWriter m_direct;
    Checksum m_chain;
    std::vector<std::uint8_t> m_packed;
    std::uint64_t m_entries = 0;
    std::uint64_t m_blocks = 0;
    std::uint64_t m_written;
    std::uint64_t m_flushed;
};

// The length the file will have once every run is written: runs never shorten a file.
std::uint64_t SizeAfter(const RunMap& runs, std::uint64_t size) {
    return runs.empty() ? size : std::max<std::uint64_t>(size, std::prev(runs.end())->End());
}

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

std::string Hex(std::uint64_t value) {
    char text[24];
    std::snprintf(text, sizeof text, "%llx", static_cast<unsigned long long>(value));
    return text;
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
    std::string name = m_folder + "/" + NamePrefix(canonicalPath) + Hex(info.st_dev) + "-" +
                       Hex(info.st_ino) + "-XXXXXX.journal";
    m_fd = ::mkostemps(name.data(), 8, O_CLOEXEC);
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
    header.newSize = SizeAfter(runs, header.oldSize);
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
    // Not synced: should the mark be lost, the next opening finishes the save once more, which
    // writes the same bytes again and changes nothing.
    const std::uint64_t mark = kDoneMark;
    const bool marked = ::pwrite(m_fd, &mark, sizeof mark, static_cast<off_t>(m_end)) ==
                        static_cast<ssize_t>(sizeof mark);
    (void)marked;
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
