/*
 * Keeps a bounded history of undo records in a deque, newest at the back; Push trims the front
 * before adding, and cutting the file drops records that reach past its new length.
 */
#include "model/undo_stack.h"

#include <limits>
#include <utility>

FileOffset UndoRecord::End() const {
    const FileOffset written = m_nKind == UNDO_BLOCK ? m_nLength : 1;
    // Saturating add: a block of 5 at offset UINT64_MAX-2 has room 2, so End() is UINT64_MAX.
    const FileOffset room = std::numeric_limits<FileOffset>::max() - m_nOffset;
    return written > room ? std::numeric_limits<FileOffset>::max() : m_nOffset + written;
}

UndoStack::UndoStack(std::size_t capacity) : m_capacity(capacity) {}

void UndoStack::SetCapacity(std::size_t capacity) {
    m_capacity = capacity;
    DropOldestBeyond(capacity);
}

void UndoStack::Push(UndoRecord&& record) {
    if (m_capacity == 0) {
        return;
    }
    // Trimming to capacity-1 first keeps Count() at most capacity after the push.
    DropOldestBeyond(m_capacity - 1);
    m_records.push_back(std::move(record));
}

UndoRecord UndoStack::Pop() {
    UndoRecord record = std::move(m_records.back());
    m_records.pop_back();
    return record;
}

void UndoStack::DropRecordsReachingPast(FileOffset end) {
    std::erase_if(m_records, [end](const UndoRecord& record) {
        // The offset test also drops zero-length blocks at end, whose End() equals end.
        return record.m_nOffset >= end || record.End() > end;
    });
}

void UndoStack::DropOldestBeyond(std::size_t capacity) {
    while (m_records.size() > capacity) {
        m_records.pop_front();
    }
}
