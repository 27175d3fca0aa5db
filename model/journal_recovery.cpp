#include "model/journal_recovery.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "model/byte_file.h"
#include "model/checksum.h"
#include "model/journal_format.h"
#include "model/journal_io.h"

namespace {

using namespace journal;

constexpr std::size_t kChunk = 1024 * 1024;

// A journal's runs, read block by block. Walk() checks every checksum and count without writing
// anything; given a target it also writes each run into it.
class JournalReader {
  public:
    explicit JournalReader(int fd) : m_fd(fd) {}

    // Reads and checks the header; false when it is missing or damaged.
    bool ReadHeader() {
        if (ReadAt(m_fd, &m_header, sizeof m_header, 0) != sizeof m_header ||
            std::memcmp(m_header.magic, kMagic, sizeof kMagic) != 0 ||
            m_header.version != kVersion || m_header.pathLength > kPathLimit) {
            return false;
        }
        m_path.resize(m_header.pathLength);
        std::uint64_t stored = 0;
        if (ReadAt(m_fd, m_path.data(), m_path.size(), sizeof m_header) != m_path.size() ||
            ReadAt(m_fd, &stored, sizeof stored, sizeof m_header + m_path.size()) !=
                sizeof stored) {
            return false;
        }
        m_headerChecksum = stored;
        m_bodyStart = sizeof m_header + m_path.size() + sizeof stored;
        return stored == HeaderChecksum(m_header, m_path);
    }

    const JournalHeader& Header() const { return m_header; }
    const std::string& Path() const { return m_path; }

    // Walks every block up to the footer; true when all of it is whole. With a target, each run
    // is written into it on the way (false with target's error on a failed write).
    bool Walk(ByteFile* target) {
        Checksum chain(kChainSeed);
        chain.UpdateWord(m_headerChecksum);
        std::uint64_t position = m_bodyStart;
        std::uint64_t blocks = 0;
        m_runs = 0;
        m_bytes = 0;
        for (;;) {
            JournalFooter footer{};
            const std::size_t got = ReadAt(m_fd, &footer, sizeof footer, position);
            if (got >= sizeof(std::uint64_t) && footer.magic == kFooterMagic) {
                m_end = position + sizeof footer;
                return got == sizeof footer && footer.checksum == FooterChecksum(footer) &&
                       footer.chain == chain.Value() && footer.blockCount == blocks &&
                       footer.runCount == m_runs && footer.runBytes == m_bytes &&
                       m_runs == m_header.runCount && m_bytes == m_header.runBytes;
            }
            JournalBlock block{};
            std::memcpy(&block, &footer, sizeof block);
            if (got < sizeof block || block.magic != kBlockMagic ||
                block.headerChecksum != BlockHeaderChecksum(block) ||
                block.payloadLength > static_cast<std::uint64_t>(LLONG_MAX) - position) {
                return false;
            }
            position += sizeof block;
            if (block.kind == kLongRunBlock) {
                position = LongRunPayloadAt(position);
            }
            std::uint64_t sum = 0;
            const bool ok = block.kind == kPackedBlock    ? Packed(block, position, target, sum)
                            : block.kind == kLongRunBlock ? Long(block, position, target, sum)
                                                          : false;
            if (!ok) {
                return false;
            }
            position += block.payloadLength + sizeof sum;
            chain.UpdateWord(sum);
            ++blocks;
        }
    }

    // True when the done mark follows the footer; only meaningful after a whole Walk().
    bool IsMarkedDone() const {
        std::uint64_t mark = 0;
        return ReadAt(m_fd, &mark, sizeof mark, m_end) == sizeof mark && mark == kDoneMark;
    }

    // Appends the done mark after the footer; false when it could not be written.
    bool MarkDone() const { return WriteDoneMark(m_fd, m_end); }

  private:
    // True when the checksum stored at position, after a block's payload, is sum.
    bool StoredSumIs(std::uint64_t position, std::uint64_t sum) const {
        std::uint64_t stored = 0;
        return ReadAt(m_fd, &stored, sizeof stored, position) == sizeof stored && stored == sum;
    }

    // True when a run at offset of length bytes lies where a file can hold it.
    static bool Addressable(std::uint64_t offset, std::uint64_t length) {
        return offset <= static_cast<std::uint64_t>(LLONG_MAX) &&
               length <= static_cast<std::uint64_t>(LLONG_MAX) - offset;
    }

    // Reads a packed payload whole and puts its checksum in sum; its entries are only looked at
    // (and written into target) once the checksum stored after it is known to match.
    bool Packed(const JournalBlock& block, std::uint64_t position, ByteFile* target,
                std::uint64_t& sum) {
        if (block.payloadLength > kPackedLimit) {
            return false;
        }
        m_buffer.resize(block.payloadLength);
        if (ReadAt(m_fd, m_buffer.data(), m_buffer.size(), position) != m_buffer.size()) {
            return false;
        }
        sum = Checksum::Of(m_buffer.data(), m_buffer.size(), kPayloadSeed);
        if (!StoredSumIs(position + m_buffer.size(), sum)) {
            return false;
        }
        std::size_t at = 0;
        for (std::uint64_t entry = 0; entry < block.where; ++entry) {
            std::uint64_t offset = 0;
            std::uint32_t length = 0;
            if (m_buffer.size() - at < kPackedEntryHead) {
                return false;
            }
            std::memcpy(&offset, m_buffer.data() + at, sizeof offset);
            std::memcpy(&length, m_buffer.data() + at + sizeof offset, sizeof length);
            at += kPackedEntryHead;
            if (m_buffer.size() - at < length || !Addressable(offset, length)) {
                return false;
            }
            if (target != nullptr && !target->WriteAt(offset, m_buffer.data() + at, length)) {
                return false;
            }
            at += length;
            ++m_runs;
            m_bytes += length;
        }
        return at == m_buffer.size();
    }

    // Reads a long run piece by piece, putting its checksum in sum and comparing it with the one
    // stored after it; pieces are written into target as they come, which is only asked for once
    // a first walk found the journal whole.
    bool Long(const JournalBlock& block, std::uint64_t position, ByteFile* target,
              std::uint64_t& sum) {
        if (!Addressable(block.where, block.payloadLength)) {
            return false;
        }
        Checksum running(kPayloadSeed);
        m_buffer.resize(kChunk);
        for (std::uint64_t done = 0; done < block.payloadLength;) {
            const auto len = static_cast<std::size_t>(
                std::min<std::uint64_t>(kChunk, block.payloadLength - done));
            if (ReadAt(m_fd, m_buffer.data(), len, position + done) != len) {
                return false;
            }
            running.Update(m_buffer.data(), len);
            if (target != nullptr && !target->WriteAt(block.where + done, m_buffer.data(), len)) {
                return false;
            }
            done += len;
        }
        ++m_runs;
        m_bytes += block.payloadLength;
        sum = running.Value();
        return StoredSumIs(position + block.payloadLength, sum);
    }

    int m_fd;
    JournalHeader m_header{};
    std::string m_path;
    std::uint64_t m_headerChecksum = 0;
    std::uint64_t m_bodyStart = 0;
    std::uint64_t m_end = 0;
    std::uint64_t m_runs = 0;
    std::uint64_t m_bytes = 0;
    std::vector<std::uint8_t> m_buffer;
};

// True when the file is the one the journal was written for, at a length the save explains.
bool SameFile(const JournalHeader& header, const FileIdentity& file) {
    return file.device == header.device && file.inode == header.inode &&
           file.size >= header.oldSize && file.size <= header.newSize;
}

// Writes every run of the journal into the file and syncs it; the errno on failure, else 0.
int FinishSave(JournalReader& reader, const std::string& path) {
    ByteFile file;
    switch (file.Open(path)) {
        case ByteFile::OpenResult::ReadWrite:
            break;
        case ByteFile::OpenResult::ReadOnly:
            return EACCES;
        case ByteFile::OpenResult::Failed:
            return file.LastError();
    }
    // The path may have been replaced since it was looked at; only the descriptor counts.
    if (!SameFile(reader.Header(), file.KnownOnDisk())) {
        return ESTALE;
    }
    if (!reader.Walk(&file)) {
        return file.LastError() != 0 ? file.LastError() : EIO;
    }
    return file.Sync() ? 0 : file.LastError();
}

JournalFinding Found(JournalFinding::Outcome outcome, const std::string& journalPath,
                     int error = 0) {
    return {outcome, journalPath, error};
}

// Deals with one journal whose name says it may belong to the file at canonicalPath.
std::optional<JournalFinding> RecoverOne(const std::string& journalPath,
                                         const std::string& canonicalPath) {
    using Outcome = JournalFinding::Outcome;
    const int fd = ::open(journalPath.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY);
    if (fd < 0) {
        return Found(Outcome::Failed, journalPath, errno);
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Its save is running in another process right now.
        return std::nullopt;
    }
    JournalReader reader(fd);
    // A damaged header was never followed by a single write in place: remove it, whosever it is.
    if (!reader.ReadHeader()) {
        ::unlink(journalPath.c_str());
        return Found(Outcome::NeverStarted, journalPath);
    }
    if (reader.Path() != canonicalPath) {
        return std::nullopt;
    }
    struct stat info {};
    if (::stat(canonicalPath.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        !SameFile(reader.Header(), IdentityOf(info))) {
        return Found(Outcome::Mismatch, journalPath);
    }
    if (!reader.Walk(nullptr)) {
        ::unlink(journalPath.c_str());
        return Found(Outcome::NeverStarted, journalPath);
    }
    if (reader.IsMarkedDone()) {
        ::unlink(journalPath.c_str());
        return std::nullopt;
    }
    if (const int error = FinishSave(reader, canonicalPath); error != 0) {
        return Found(Outcome::Failed, journalPath, error);
    }
    reader.MarkDone();
    ::unlink(journalPath.c_str());
    return Found(Outcome::Completed, journalPath);
}

// The names in folder that start with prefix and end like a journal, sorted.
std::vector<std::string> JournalNames(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return names;
    }
    const std::size_t suffixLength = sizeof kSuffix - 1;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() > prefix.size() + suffixLength &&
            name.compare(0, prefix.size(), prefix) == 0 &&
            name.compare(name.size() - suffixLength, suffixLength, kSuffix) == 0) {
            names.push_back(name);
        }
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

std::vector<JournalFinding> RecoverInterruptedSaves(const std::string& folder,
                                                    const std::string& path) {
    std::vector<JournalFinding> findings;
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
        return findings;
    }
    const std::string canonicalPath = resolved;
    std::free(resolved);
    for (const std::string& name : JournalNames(folder, NamePrefix(canonicalPath))) {
        if (auto finding = RecoverOne(folder + "/" + name, canonicalPath)) {
            findings.push_back(std::move(*finding));
        }
    }
    return findings;
}
