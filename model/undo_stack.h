#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "model/file_offset.h"

enum UndoKind : std::uint16_t { UNDO_BYTE = 0, UNDO_BLOCK = 1 };

// One edit that can be undone or redone. A byte record has m_nLength 0 and exactly one byte in
// each vector; a block record has m_nLength bytes in each (0 allowed), except that an undo
// record may leave m_newData empty while its new bytes are the ones shown, for whoever undoes it
// to read back (a long paste is then not kept twice). Records may carry large blocks, so they
// are moved between stacks and never copied.
struct UndoRecord {
    FileOffset m_nOffset = 0;
    std::uint16_t m_nKind = UNDO_BYTE;
    FileOffset m_nLength = 0;
    std::vector<std::uint8_t> m_newData;
    std::vector<std::uint8_t> m_oldData;

    UndoRecord() = default;
    UndoRecord(const UndoRecord&) = delete;
    UndoRecord& operator=(const UndoRecord&) = delete;
    UndoRecord(UndoRecord&&) noexcept = default;
    UndoRecord& operator=(UndoRecord&&) noexcept = default;

    // The offset just past the last byte the record writes: offset + 1 for a byte record,
    // offset + m_nLength for a block; saturates at UINT64_MAX instead of wrapping.
    FileOffset End() const;

    // False for a block record whose new bytes were left on screen.
    bool HoldsNewData() const { return m_nKind == UNDO_BYTE || m_newData.size() == m_nLength; }

    // Exchanges the new and old bytes, turning an undo into the matching redo and back.
    void SwapData() { m_newData.swap(m_oldData); }
};

// A bounded stack of records: when full, pushing drops the oldest.
class UndoStack {
  public:
    // Creates an empty stack keeping at most capacity records; capacity 0 keeps none.
    explicit UndoStack(std::size_t capacity = 100);

    // Changes the bound, dropping the oldest records if more than capacity are held.
    void SetCapacity(std::size_t capacity);

    // The most records the stack keeps.
    std::size_t Capacity() const { return m_capacity; }

    // The number of records held.
    std::size_t Count() const { return m_records.size(); }

    // True when no record is held.
    bool IsEmpty() const { return m_records.empty(); }

    // Adds record as the newest, dropping the oldest if the stack is full.
    void Push(UndoRecord&& record);

    // Removes and returns the newest record; the stack must not be empty.
    UndoRecord Pop();

    // The newest record; the stack must not be empty.
    const UndoRecord& Top() const { return m_records.back(); }

    // Removes every record.
    void Clear() { m_records.clear(); }

    // Removes every record that starts at or past end or writes past it, keeping the order of the
    // rest; used when the file is cut to length end.
    void DropRecordsReachingPast(FileOffset end);

  private:
    void DropOldestBeyond(std::size_t capacity);

    std::size_t m_capacity;
    std::deque<UndoRecord> m_records;
};
