/*
 * Exercises UndoRecord and UndoStack through their public fields and calls. Records are move-only,
 * and End is the offset plus the bytes written, with a clamp at the largest offset. The stack is
 * bounded and pops newest first, dropping its oldest record once full. SetCapacity trims to the
 * newest records, and moving records through undo and redo keeps their buffers.
 * DropRecordsReachingPast removes records that start at or reach past a cut offset.
 */
#include "model/undo_stack.h"

#include <gtest/gtest.h>

#include <limits>
#include <type_traits>
#include <vector>

namespace {

static_assert(!std::is_copy_constructible_v<UndoRecord>, "records carry blocks: move them");
static_assert(!std::is_copy_assignable_v<UndoRecord>, "records carry blocks: move them");

// A byte record leaves m_nLength unset, yet End counts it as one byte: offset 7 gives 8.
UndoRecord ByteRecord(FileOffset offset, std::uint8_t newValue, std::uint8_t oldValue) {
    UndoRecord record;
    record.m_nOffset = offset;
    record.m_nKind = UNDO_BYTE;
    record.m_newData = {newValue};
    record.m_oldData = {oldValue};
    return record;
}

// The new and old bytes get different fill values, so a swap between them can be seen.
UndoRecord BlockRecord(FileOffset offset, FileOffset length) {
    UndoRecord record;
    record.m_nOffset = offset;
    record.m_nKind = UNDO_BLOCK;
    record.m_nLength = length;
    record.m_newData.assign(length, 0x11);
    record.m_oldData.assign(length, 0x22);
    return record;
}

// Empties the stack and returns the offsets newest first.
std::vector<FileOffset> PopAllOffsets(UndoStack& stack) {
    std::vector<FileOffset> offsets;
    while (!stack.IsEmpty()) {
        offsets.push_back(stack.Pop().m_nOffset);
    }
    return offsets;
}

TEST(ModelUndoRecord, EndIsJustPastTheLastByteWritten) {
    constexpr FileOffset kLast = std::numeric_limits<FileOffset>::max();
    EXPECT_EQ(ByteRecord(7, 1, 2).End(), 8u);
    EXPECT_EQ(BlockRecord(7, 70000).End(), 70007u);
    EXPECT_EQ(BlockRecord(7, 0).End(), 7u);
    // kLast - 2 plus a length of 10 would wrap, so End is expected to stop at kLast instead.
    UndoRecord huge;
    huge.m_nOffset = kLast - 2;
    huge.m_nKind = UNDO_BLOCK;
    huge.m_nLength = 10;
    EXPECT_EQ(huge.End(), kLast);
}

TEST(ModelUndoRecord, SwapDataTurnsUndoIntoRedo) {
    UndoRecord record = ByteRecord(3, 0xAA, 0x55);
    record.SwapData();
    EXPECT_EQ(record.m_newData, std::vector<std::uint8_t>{0x55});
    EXPECT_EQ(record.m_oldData, std::vector<std::uint8_t>{0xAA});
}

TEST(ModelUndoStack, PopsNewestFirstAndDropsTheOldestWhenFull) {
    UndoStack stack;
    ASSERT_EQ(stack.Capacity(), 100u);
    // 101 pushes into a capacity of 100 push out the record at offset 0, leaving 100 on top and
    // 100 down to 1 when popped.
    for (FileOffset i = 0; i < 101; ++i) {
        stack.Push(ByteRecord(i, 0, 0));
    }
    EXPECT_EQ(stack.Count(), 100u);
    EXPECT_EQ(stack.Top().m_nOffset, 100u);
    std::vector<FileOffset> expected;
    for (FileOffset i = 100; i >= 1; --i) {
        expected.push_back(i);
    }
    EXPECT_EQ(PopAllOffsets(stack), expected);
}

TEST(ModelUndoStack, ShrinkingKeepsTheNewestAndZeroKeepsNothing) {
    UndoStack stack(10);
    for (FileOffset i = 0; i < 10; ++i) {
        stack.Push(ByteRecord(i, 0, 0));
    }
    stack.SetCapacity(3);
    EXPECT_EQ(stack.Capacity(), 3u);
    EXPECT_EQ(PopAllOffsets(stack), (std::vector<FileOffset>{9, 8, 7}));

    // With capacity 0, a push keeps nothing at all.
    stack.SetCapacity(0);
    stack.Push(ByteRecord(1, 0, 0));
    EXPECT_TRUE(stack.IsEmpty());
}

// The block's buffer must be the very one pushed: a copy would double the memory of a large
// paste and take time proportional to it.
TEST(ModelUndoStack, MovesRecordsWithoutCopyingTheirBytes) {
    UndoStack undo;
    UndoStack redo;
    UndoRecord record = BlockRecord(0, 1 << 20);
    const std::uint8_t* newBytes = record.m_newData.data();
    const std::uint8_t* oldBytes = record.m_oldData.data();
    undo.Push(std::move(record));
    EXPECT_EQ(undo.Top().m_newData.data(), newBytes);

    // Pop hands the record back by value. Swapping its data and pushing it onto redo is the
    // undo-to-redo path, and the pointers are checked through both moves.
    UndoRecord popped = undo.Pop();
    popped.SwapData();
    redo.Push(std::move(popped));
    const UndoRecord back = redo.Pop();
    EXPECT_EQ(back.m_newData.data(), oldBytes);
    EXPECT_EQ(back.m_oldData.data(), newBytes);
}

TEST(ModelUndoStack, ClearEmptiesTheStack) {
    UndoStack stack;
    stack.Push(ByteRecord(1, 0, 0));
    stack.Push(BlockRecord(2, 4));
    stack.Clear();
    EXPECT_TRUE(stack.IsEmpty());
    EXPECT_EQ(stack.Count(), 0u);
}

// Cut at 100: records touching offset 100 or beyond go, the others stay in order.
TEST(ModelUndoStack, DropRecordsReachingPastKeepsTheRestInOrder) {
    UndoStack stack;
    stack.Push(ByteRecord(10, 0, 0));      // kept
    stack.Push(ByteRecord(99, 0, 0));      // kept: ends exactly at the cut
    stack.Push(ByteRecord(100, 0, 0));     // dropped: starts at the cut
    stack.Push(BlockRecord(50, 50));       // kept: ends exactly at the cut
    stack.Push(BlockRecord(50, 51));       // dropped: one byte past
    // A zero-length record ends at 100 without passing it, but it still goes because it starts at
    // the cut.
    stack.Push(BlockRecord(100, 0));       // dropped: empty, but at the cut
    stack.Push(BlockRecord(20, 0));        // kept
    stack.Push(BlockRecord(0, 1u << 17));  // dropped: length beyond 16 bits
    stack.Push(ByteRecord(30, 0, 0));      // kept
    stack.DropRecordsReachingPast(100);
    EXPECT_EQ(PopAllOffsets(stack), (std::vector<FileOffset>{30, 20, 50, 99, 10}));
}

}  // namespace
