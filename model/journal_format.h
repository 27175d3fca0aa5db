#pragma once

#include <cstdint>
#include <string>

// The layout of a save journal file, shared by the code that writes one and the code that
// recovers from one. A journal holds the new bytes of every run of one save, so an interrupted
// save is finished, never undone; the save itself only starts writing in place once the whole
// journal is on disk.
//
//   header      JournalHeader, the file's canonical path, then the checksum of both
//   blocks      JournalBlock, its payload and the payload's checksum: many short runs packed
//               together (offset, length, bytes each), or the bytes of one long run, which
//               start at the next multiple of kAlign after the block header (zeros between)
//   footer      JournalFooter: counts, and a checksum over the header's and every block's
//   done mark   kDoneMark, appended once the save has reached the disk
//
// Every part carries a checksum, so a journal cut short or torn anywhere is seen as incomplete.
// A payload's checksum follows it, so a long run is summed piece by piece while each piece is
// still in the cache from being written, rather than read from memory once more beforehand.
// Numbers are in the machine's own byte order: a journal never leaves the machine it was
// written on.
namespace journal {

constexpr char kMagic[8] = {'O', 'c', 't', 'o', 'J', 'r', 'n', 'l'};
constexpr std::uint32_t kVersion = 1;
constexpr std::uint32_t kBlockMagic = 0x6B6C4A4Fu;
constexpr std::uint64_t kFooterMagic = 0x646E456C6E724A4Full;
constexpr std::uint64_t kDoneMark = 0x656E6F44766153ull;

// Runs this long and longer go in a block of their own, written straight from memory.
constexpr std::uint64_t kLongRun = 64 * 1024;
// The most payload a packed block carries, so a reader can hold one whole.
constexpr std::uint64_t kPackedLimit = 1024 * 1024;
// A long run is summed and written in pieces this long, each small enough to stay in the cache.
constexpr std::uint64_t kLongRunPiece = 256 * 1024;
// A long run's bytes are placed at a multiple of this in the journal, so that they can be
// written straight from memory to the device, past the system's file cache.
constexpr std::uint64_t kAlign = 4096;

// Where the bytes of a long run whose block header ends at afterHeader begin.
constexpr std::uint64_t LongRunPayloadAt(std::uint64_t afterHeader) {
    return (afterHeader + kAlign - 1) / kAlign * kAlign;
}
// The longest path a header may name; anything longer is taken as a damaged header.
constexpr std::uint32_t kPathLimit = 16 * 1024;

constexpr std::uint32_t kPackedBlock = 1;
constexpr std::uint32_t kLongRunBlock = 2;

// The size of an entry's offset and length in front of its bytes in a packed block.
constexpr std::uint64_t kPackedEntryHead = 12;

struct JournalHeader {
    char magic[8];
    std::uint32_t version;
    std::uint32_t pathLength;
    std::uint64_t device;
    std::uint64_t inode;
    // The file's length before the save and once it is complete; while it is under way the
    // length lies between the two.
    std::uint64_t oldSize;
    std::uint64_t newSize;
    std::uint64_t runCount;
    std::uint64_t runBytes;
};
static_assert(sizeof(JournalHeader) == 64);

struct JournalBlock {
    std::uint32_t magic;
    std::uint32_t kind;
    // The run's offset for a long run, the number of packed entries otherwise.
    std::uint64_t where;
    std::uint64_t payloadLength;
    std::uint64_t headerChecksum;
};
static_assert(sizeof(JournalBlock) == 32);

struct JournalFooter {
    std::uint64_t magic;
    std::uint64_t blockCount;
    std::uint64_t runCount;
    std::uint64_t runBytes;
    std::uint64_t chain;
    std::uint64_t checksum;
};
static_assert(sizeof(JournalFooter) == 48);

// Seeds that keep the checksums of different parts from ever standing in for one another.
constexpr std::uint64_t kHeaderSeed = 1;
constexpr std::uint64_t kBlockSeed = 2;
constexpr std::uint64_t kPayloadSeed = 3;
constexpr std::uint64_t kFooterSeed = 4;
constexpr std::uint64_t kChainSeed = 5;

// How every journal's name ends.
constexpr char kSuffix[] = ".journal";

// The first part of every journal name for the file at canonicalPath, so that the journals of
// one file are found without opening those of others.
std::string NamePrefix(const std::string& canonicalPath);

// The name of a new journal for the file at canonicalPath, with that device and inode, as a
// template for mkostemps(): six X before kSuffix, which make two journals never share a name.
std::string NameTemplate(const std::string& canonicalPath, std::uint64_t device,
                         std::uint64_t inode);

// Appends the done mark to the journal open as fd, whose footer ends at end; false when it
// could not be written.
bool WriteDoneMark(int fd, std::uint64_t end);

// The checksum stored after the header and path.
std::uint64_t HeaderChecksum(const JournalHeader& header, const std::string& path);

// The checksum a block header carries of its own other fields.
std::uint64_t BlockHeaderChecksum(const JournalBlock& block);

// The checksum a footer carries of its own other fields.
std::uint64_t FooterChecksum(const JournalFooter& footer);

}  // namespace journal
