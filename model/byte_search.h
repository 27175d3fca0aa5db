#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "model/byte_file.h"
#include "model/change_list.h"
#include "model/file_offset.h"

// How letters compare: Exact takes every byte as it is; IgnoreAsciiCase folds 'A'..'Z' onto
// 'a'..'z' and nothing else, whatever the locale.
enum class SearchCase { Exact, IgnoreAsciiCase };

struct SearchRequest {
    FileOffset nStart = 0;  // first offset at which a match may begin
    const std::uint8_t* pPattern = nullptr;
    std::size_t nLength = 0;
    SearchCase eCase = SearchCase::Exact;
};

/// Called between blocks with how far the scan has come (bytes scanned, bytes to scan in all);
/// returning false stops the scan.
using SearchProgress = std::function<bool(FileOffset nScanned, FileOffset nTotal)>;

enum class SearchStatus { Found, NotFound, Cancelled, ReadFailed };

struct SearchResult {
    SearchStatus status;
    FileOffset nOffset = 0;  // meaningful when Found
    int nError = 0;          // the system's error number when ReadFailed
};

// The bytes read from disk in one go: large enough that the system call costs nothing beside
// the scan, small enough that the block is still in the core's own cache when it is scanned.
constexpr std::size_t SEARCH_BLOCK_SIZE = 256 * 1024;

/// Finds the first p >= nStart with p + nLength <= nFileSize whose bytes, as the user sees them
/// (the file with the pending changes laid over it), equal the pattern.
///
/// An empty pattern, a start at or past nFileSize, or a pattern longer than what is left gives
/// NotFound. The file is read forward in blocks with positioned reads; a read that comes back
/// short means the file ended there, and no byte past it is compared, unless the system said it
/// failed: the scan then stops with ReadFailed, since what it could not read may hold a match. The
/// progress callback is asked before each block and the scan stops with Cancelled when it says no.
/// Neither the file nor the changes are altered.
SearchResult FindBytes(const ByteFile& file, FileOffset nFileSize, const ChangeList& changes,
                       const SearchRequest& request, const SearchProgress& progress = {});

/// The same search with nBlockSize bytes (at least 1) read at a time instead of
/// SEARCH_BLOCK_SIZE, so that block edges can be put anywhere.
SearchResult FindBytesInBlocks(const ByteFile& file, FileOffset nFileSize,
                               const ChangeList& changes, const SearchRequest& request,
                               const SearchProgress& progress, std::size_t nBlockSize);
