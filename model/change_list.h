#pragma once

#include <cstddef>
#include <cstdint>

#include "model/byte_file.h"
#include "model/file_offset.h"
#include "model/run_map.h"

// The pending changes of one open file, laid over what is read from disk until they are saved.
// They are kept as runs of contiguous changed bytes keyed by their first offset; runs never touch
// or overlap, so recording, laying over and saving cost a lookup plus the bytes involved.
// No file can hold a byte at offset UINT64_MAX, so the last offset that can carry a change is
// UINT64_MAX - 1; that keeps every run's end representable.
class ChangeList {
  public:
    struct CommitResult {
        bool ok;
        int error;
    };

    // Binds the list to file, which must outlive it and is written only by Commit().
    explicit ChangeList(ByteFile& file);
    ChangeList(const ChangeList&) = delete;
    ChangeList& operator=(const ChangeList&) = delete;

    // Records value at offset, replacing any value pending there, even one equal to the disk's;
    // an offset of UINT64_MAX records nothing.
    void SetByte(FileOffset offset, std::uint8_t value);

    // Records len bytes from data starting at offset, replacing what was pending there; len 0
    // records nothing and bytes that would reach UINT64_MAX are left out. If memory runs out,
    // here or in SetByte(), std::bad_alloc is thrown and the list is left as it was.
    void SetBytes(FileOffset offset, const std::uint8_t* data, std::size_t len);

    // Records bytes at offset as SetBytes() does, taking their memory over when no pending run
    // touches them, so that a long paste is recorded without being copied once more.
    void SetRun(FileOffset offset, RunBytes bytes);

    // Writes every pending value in [start, start + length) into buffer[offset - start] and
    // leaves the other bytes of buffer alone; length 0 writes nothing and the range is cut at
    // UINT64_MAX rather than wrapping.
    void Overlay(std::uint8_t* buffer, FileOffset start, std::size_t length) const;

    // True while at least one byte is pending.
    bool HasChanges() const { return !m_runs.empty(); }

    // The number of separate runs of pending bytes.
    std::size_t RunCount() const { return m_runs.size(); }

    // The number of pending bytes over all runs.
    FileOffset PendingBytes() const { return m_pendingBytes; }

    // The pending runs in ascending order, for a save journal to copy before Commit().
    const RunMap& Runs() const { return m_runs; }

    // The file the changes are laid over and committed to.
    const ByteFile& File() const { return m_file; }

    // The number of pending bytes at or past offset.
    FileOffset PendingBytesFrom(FileOffset offset) const;

    // One past the last pending byte; 0 when nothing is pending.
    FileOffset PendingEnd() const;

    // Writes each run with one positioned write in ascending order, then syncs. On success the
    // list is emptied and {true, 0} returned. If a write fails, writing stops there: the runs
    // already written are dropped only if the sync that follows succeeds, the others stay
    // pending, and {false, errno} is returned. A failing sync keeps everything pending. With
    // nothing pending the file is not touched and {true, 0} is returned.
    CommitResult Commit();

    // Drops every pending byte at or past end, shortening a run that straddles it; used when the
    // file is cut to length end.
    void DropFrom(FileOffset end);

  private:
    // Records the count bytes at data from offset on, merging them with the runs they touch;
    // where they touch none, they become a run of their own, taken over from pTaken when given
    // (which then holds those very bytes).
    void Record(FileOffset offset, const std::uint8_t* data, FileOffset count, RunBytes* pTaken);
    RunMap::iterator TouchingFromBefore(RunMap::iterator after, FileOffset offset);
    RunMap::const_iterator FirstRunOverlapping(FileOffset offset) const;
    void ExtendRun(RunMap::iterator first, RunMap::iterator last, FileOffset offset,
                   const std::uint8_t* data, FileOffset count);
    void StartRun(RunMap::iterator first, RunMap::iterator last, FileOffset offset,
                  const std::uint8_t* data, FileOffset count);

    ByteFile& m_file;
    RunMap m_runs;
    FileOffset m_pendingBytes = 0;
};
