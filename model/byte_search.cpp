#include "model/byte_search.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "model/pattern_scan.h"

namespace {

// Reads land on cache-line boundaries so that the system's copy runs at full width.
constexpr std::size_t kAlign = 64;

std::size_t RoundUp(std::size_t value, std::size_t step) {
    return (value + step - 1) / step * step;
}

// One block buffer with room before the read area for the last pattern length - 1 bytes of the
// previous block, so that a match straddling two blocks lies whole in one window.
class ScanWindow {
  public:
    ScanWindow(std::size_t nKeep, std::size_t nRead)
        : m_nHead(RoundUp(nKeep, kAlign)),
          m_pStore(new std::uint8_t[m_nHead + nRead + kAlign]),
          m_pRead(m_pStore.get() + m_nHead +
                  (kAlign - reinterpret_cast<std::uintptr_t>(m_pStore.get()) % kAlign) % kAlign),
          m_nKeep(nKeep) {}

    // Where the next block is read to.
    std::uint8_t* ReadArea() { return m_pRead; }

    // The first byte of the window: the bytes kept from before, then the block.
    const std::uint8_t* Begin() const { return m_pRead - m_nKept; }

    // Bytes kept in front of the block.
    std::size_t Kept() const { return m_nKept; }

    // Keeps the last bytes of a window of nSize bytes (kept ones and nRead read ones) in front
    // of the read area for the next block.
    void KeepTail(std::size_t nRead) {
        const std::size_t nSize = m_nKept + nRead;
        const std::size_t nKeep = std::min(m_nKeep, nSize);
        std::memmove(m_pRead - nKeep, m_pRead + nRead - nKeep, nKeep);
        m_nKept = nKeep;
    }

  private:
    std::size_t m_nHead;
    std::unique_ptr<std::uint8_t[]> m_pStore;
    std::uint8_t* m_pRead;
    std::size_t m_nKeep;
    std::size_t m_nKept = 0;
};

}  // namespace

SearchResult FindBytes(const ByteFile& file, FileOffset nFileSize, const ChangeList& changes,
                       const SearchRequest& request, const SearchProgress& progress) {
    return FindBytesInBlocks(file, nFileSize, changes, request, progress, SEARCH_BLOCK_SIZE);
}

SearchResult FindBytesInBlocks(const ByteFile& file, FileOffset nFileSize,
                               const ChangeList& changes, const SearchRequest& request,
                               const SearchProgress& progress, std::size_t nBlockSize) {
    const std::size_t nLength = request.nLength;
    if (nLength == 0 || request.pPattern == nullptr || request.nStart >= nFileSize ||
        nLength > nFileSize - request.nStart) {
        return {SearchStatus::NotFound, 0};
    }
    const PatternScanner scanner(request.pPattern, nLength,
                                 request.eCase == SearchCase::IgnoreAsciiCase);
    // A read of at least the pattern length keeps the bytes carried from block to block no more
    // than the bytes read, however long the pattern.
    const std::size_t nRead = std::max({nBlockSize, nLength, std::size_t{1}});
    ScanWindow window(nLength - 1, nRead);
    const FileOffset nTotal = nFileSize - request.nStart;
    FileOffset nNext = request.nStart;
    while (nNext < nFileSize) {
        if (progress && !progress(nNext - request.nStart, nTotal)) {
            return {SearchStatus::Cancelled, 0};
        }
        const std::size_t nWanted =
            static_cast<std::size_t>(std::min<FileOffset>(nRead, nFileSize - nNext));
        const std::size_t nGot = file.ReadAt(nNext, window.ReadArea(), nWanted);
        changes.Overlay(window.ReadArea(), nNext, nGot);
        const std::size_t nHit = scanner.Find(window.Begin(), window.Kept() + nGot);
        if (nHit != PatternScanner::NOT_FOUND) {
            return {SearchStatus::Found, nNext - window.Kept() + nHit};
        }
        // A short read means the file is shorter now than when the scan began, and what is
        // past its end is not there to be found; or that the system could not read it.
        if (nGot < nWanted) {
            if (file.LastError() != 0) {
                return {SearchStatus::ReadFailed, 0, file.LastError()};
            }
            break;
        }
        window.KeepTail(nGot);
        nNext += nGot;
    }
    return {SearchStatus::NotFound, 0};
}
