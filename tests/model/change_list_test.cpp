/*
 * Tests ChangeList by replaying each edit both into it and into a std::map holding one entry per
 * changed offset, then comparing run counts, pending byte counts and the bytes Overlay writes into
 * a buffer. Every edit goes through Apply, which calls SetByte for a single byte and SetBytes
 * otherwise, so both entry points are exercised by the same cases. CountRuns derives the expected
 * run count from the map alone. Parameterized suites cover how edits merge into runs, which
 * windows Overlay fills, and where DropFrom cuts, and one test covers the top of the offset range.
 */
#include "model/change_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Fills both the overlay buffer and the expected buffer, so any byte Overlay writes where the
// reference has no entry shows up as a mismatch.
constexpr std::uint8_t kSentinel = 0xA5;
// The reference never records a byte here (see Apply's loop), so the tests expect ChangeList to
// drop it too.
constexpr FileOffset kLast = std::numeric_limits<FileOffset>::max();

struct Edit {
    FileOffset offset;
    std::vector<std::uint8_t> bytes;
};

// The plainest possible picture of pending changes: one entry per changed offset.
using Reference = std::map<FileOffset, std::uint8_t>;

// Mirrors an edit into the reference, stopping before kLast; for example {kLast - 1, 4 bytes}
// records only offset kLast - 1, which also keeps offset + i from wrapping to 0.
void Apply(const Edit& edit, ChangeList& list, Reference& reference) {
    if (edit.bytes.size() == 1) {
        list.SetByte(edit.offset, edit.bytes[0]);
    } else {
        list.SetBytes(edit.offset, edit.bytes.data(), edit.bytes.size());
    }
    for (std::size_t i = 0; i < edit.bytes.size() && edit.offset + i < kLast; ++i) {
        reference[edit.offset + i] = edit.bytes[i];
    }
}

// Counts maximal stretches of consecutive offsets, relying on the map's order; offsets {3, 4, 5,
// 9} give 2.
std::size_t CountRuns(const Reference& reference) {
    std::size_t runs = 0;
    FileOffset next = 0;
    for (const auto& [offset, value] : reference) {
        // The runs == 0 test is needed because next starts at 0, so a first entry at offset 0
        // would otherwise not be counted.
        runs += runs == 0 || offset != next ? 1 : 0;
        next = offset + 1;
    }
    return runs;
}

// Lays list over a sentinel-filled window with guard bytes after it and checks the window
// against reference and the guard bytes against the sentinel.
void ExpectOverlayMatches(const ChangeList& list, const Reference& reference, FileOffset start,
                          std::size_t length) {
    // Guard bytes past the window catch Overlay writing beyond length.
    constexpr std::size_t kGuard = 8;
    std::vector<std::uint8_t> buffer(length + kGuard, kSentinel);
    list.Overlay(buffer.data(), start, length);
    std::vector<std::uint8_t> expected(length + kGuard, kSentinel);
    // The start + i >= start test ends the loop where the offset would wrap, so expected bytes
    // past the top of the range stay sentinel.
    for (std::size_t i = 0; i < length && start + i >= start; ++i) {
        if (const auto it = reference.find(start + i); it != reference.end()) {
            expected[i] = it->second;
        }
    }
    EXPECT_EQ(buffer, expected) << "window at " << start << " of " << length;
}

// Consecutive values wrapping modulo 256, so each byte of a block differs from its neighbours and
// a shifted byte is caught.
std::vector<std::uint8_t> Bytes(std::size_t count, std::uint8_t first) {
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<std::uint8_t>(first + i);
    }
    return bytes;
}

// Trace: offset 5 gets 1, then 2, then 12 from the block at 3, then 3, then 41 from the block at
// 4, leaving offsets 3 to 8 as one run of 6 bytes.
TEST(ModelChangeList, LastValueWinsWhateverTheShapeOfTheEdits) {
    ByteFile unopened;
    ChangeList list(unopened);
    Reference reference;
    EXPECT_FALSE(list.HasChanges());
    for (const Edit& edit :
         {Edit{5, {1}}, Edit{5, {2}}, Edit{3, Bytes(6, 10)}, Edit{5, {3}}, Edit{4, Bytes(2, 40)}}) {
        Apply(edit, list, reference);
    }
    EXPECT_TRUE(list.HasChanges());
    EXPECT_EQ(reference.at(5), 41);
    EXPECT_EQ(list.RunCount(), 1u);
    EXPECT_EQ(list.PendingBytes(), reference.size());
    ExpectOverlayMatches(list, reference, 0, 16);
}

// runs is the run count the case's edits must leave.
struct MergeCase {
    const char* name;
    std::vector<Edit> edits;
    std::size_t runs;
};

// Failure messages name the row rather than dumping its bytes.
void PrintTo(const MergeCase& row, std::ostream* out) {
    *out << row.name;
}

class ModelChangeListMerge : public ::testing::TestWithParam<MergeCase> {};

// Each case states how many runs its edits must leave; the bytes laid over and the count of
// pending bytes must match a per-offset picture of the same edits.
TEST_P(ModelChangeListMerge, KeepsRunsApartAndBytesRight) {
    ByteFile unopened;
    ChangeList list(unopened);
    Reference reference;
    for (const Edit& edit : GetParam().edits) {
        Apply(edit, list, reference);
    }
    EXPECT_EQ(list.RunCount(), GetParam().runs);
    EXPECT_EQ(list.RunCount(), CountRuns(reference));
    EXPECT_EQ(list.PendingBytes(), reference.size());
    EXPECT_EQ(list.HasChanges(), !reference.empty());
    // The window starts 4 bytes before the lowest change (or at 0) and is 48 long, so for a lowest
    // change at 10 it covers [6, 54) and all of every case's edits.
    const FileOffset low = reference.empty() ? 0 : reference.begin()->first;
    const FileOffset start = low > 4 ? low - 4 : 0;
    ExpectOverlayMatches(list, reference, start, 48);
}

// The last two cases check that a zero-length SetBytes records nothing and does not join the runs
// either side of it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModelChangeListMerge,
    ::testing::Values(
        MergeCase{"SeparateBytesStaySeparate", {{10, {1}}, {12, {2}}}, 2},
        MergeCase{"ByteAfterRunJoinsIt", {{10, {1}}, {11, {2}}}, 1},
        MergeCase{"ByteBeforeRunJoinsIt", {{11, {1}}, {10, {2}}}, 1},
        MergeCase{"ByteBridgesTwoRuns", {{10, {1}}, {12, {2}}, {11, {3}}}, 1},
        MergeCase{"BlockBridgesTwoRunsKeepingTails",
                  {{10, Bytes(3, 1)}, {20, Bytes(3, 4)}, {12, Bytes(9, 50)}},
                  1},
        MergeCase{"BlockOverlapsRunOnTheLeft", {{10, Bytes(4, 1)}, {12, Bytes(4, 20)}}, 1},
        MergeCase{"BlockOverlapsRunOnTheRight", {{12, Bytes(4, 1)}, {10, Bytes(4, 20)}}, 1},
        MergeCase{"BlockInsideRun", {{10, Bytes(8, 1)}, {12, Bytes(2, 20)}}, 1},
        MergeCase{
            "BlockSwallowsSeveralRuns", {{10, {1}}, {13, {2}}, {16, {3}}, {8, Bytes(12, 20)}}, 1},
        MergeCase{"BlockTouchesRunsAtBothEnds",
                  {{10, Bytes(2, 1)}, {16, Bytes(2, 4)}, {12, Bytes(4, 20)}},
                  1},
        MergeCase{"BlockEndsJustBeforeNextRun", {{20, {1}}, {10, Bytes(9, 20)}}, 2},
        MergeCase{"BlockStartsJustAfterRunGap", {{10, {1}}, {12, Bytes(5, 20)}}, 2},
        MergeCase{"RunExtendedByteByByte", {{10, {1}}, {11, {2}}, {12, {3}}, {13, {4}}}, 1},
        MergeCase{"EmptyBlockRecordsNothing", {{10, {}}}, 0},
        MergeCase{"EmptyBlockBetweenRunsJoinsNothing", {{10, {1}}, {11, {}}, {12, {2}}}, 2}),
    [](const ::testing::TestParamInfo<MergeCase>& row) { return row.param.name; });

struct WindowCase {
    const char* name;
    FileOffset start;
    std::size_t length;
};

// Failure messages name the row rather than dumping its bytes.
void PrintTo(const WindowCase& row, std::ostream* out) {
    *out << row.name;
}

class ModelChangeListOverlay : public ::testing::TestWithParam<WindowCase> {};

// Runs [100, 110) and [120, 130), seen through windows that cut them in every way.
TEST_P(ModelChangeListOverlay, WritesOnlyPendingBytesInsideTheWindow) {
    ByteFile unopened;
    ChangeList list(unopened);
    Reference reference;
    // Run [100, 110) holds 1 to 10 and run [120, 130) holds 101 to 110.
    Apply({100, Bytes(10, 1)}, list, reference);
    Apply({120, Bytes(10, 101)}, list, reference);
    ExpectOverlayMatches(list, reference, GetParam().start, GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ModelChangeListOverlay,
    ::testing::Values(WindowCase{"CutsBothRuns", 105, 20}, WindowCase{"InsideOneRun", 102, 4},
                      WindowCase{"BetweenRuns", 110, 10}, WindowCase{"EndsWhereRunStarts", 90, 10},
                      WindowCase{"StartsWhereRunEnds", 130, 5}, WindowCase{"LastByteOfRun", 109, 1},
                      WindowCase{"FirstByteOfRun", 120, 1}, WindowCase{"CoversEverything", 0, 200},
                      WindowCase{"EmptyInsideRun", 105, 0}),
    [](const ::testing::TestParamInfo<WindowCase>& row) { return row.param.name; });

// No file holds a byte at UINT64_MAX, so changes stop just before it; windows reaching the end of
// the range must be cut there rather than wrap to offset 0.
TEST(ModelChangeList, EndOfTheOffsetRangeNeitherWrapsNorOverflows) {
    ByteFile unopened;
    ChangeList list(unopened);
    Reference reference;
    Apply({0, {7}}, list, reference);
    // Trace: bytes at kLast - 5 to kLast - 3, then only kLast - 1 of the next block, and nothing
    // for kLast, leaving runs {0}, [kLast - 5, kLast - 2) and {kLast - 1}, three in all.
    Apply({kLast - 5, Bytes(3, 1)}, list, reference);
    Apply({kLast - 1, Bytes(4, 20)}, list, reference);
    Apply({kLast, {9}}, list, reference);
    EXPECT_EQ(list.RunCount(), 3u);
    EXPECT_EQ(list.PendingBytes(), reference.size());
    // Windows that cross the end of the range, start at its last offset, or are empty.
    for (const WindowCase& window : {WindowCase{"", kLast - 8, 16}, WindowCase{"", kLast - 1, 4},
                                     WindowCase{"", kLast, 4}, WindowCase{"", kLast - 3, 0}}) {
        ExpectOverlayMatches(list, reference, window.start, window.length);
    }
}

// end is the offset passed to DropFrom; runs is the run count left after it.
struct DropCase {
    const char* name;
    FileOffset end;
    std::size_t runs;
};

// Failure messages name the row rather than dumping its bytes.
void PrintTo(const DropCase& row, std::ostream* out) {
    *out << row.name;
}

class ModelChangeListDropFrom : public ::testing::TestWithParam<DropCase> {};

// Runs [10, 20) and [30, 40) cut at every kind of place; a byte recorded right at the cut must
// then join a shortened run exactly where it now ends.
TEST_P(ModelChangeListDropFrom, DropsEverythingAtOrPastTheEnd) {
    ByteFile unopened;
    ChangeList list(unopened);
    Reference reference;
    Apply({10, Bytes(10, 1)}, list, reference);
    Apply({30, Bytes(10, 101)}, list, reference);
    const FileOffset end = GetParam().end;
    list.DropFrom(end);
    // Mirrors DropFrom by erasing every offset at or after end.
    reference.erase(reference.lower_bound(end), reference.end());
    EXPECT_EQ(list.RunCount(), GetParam().runs);
    EXPECT_EQ(list.PendingBytes(), reference.size());
    ExpectOverlayMatches(list, reference, 0, 64);

    // A cut at 15 leaves [10, 15), and the new byte must extend it to [10, 16); a cut at 30 leaves
    // [10, 20), and the byte at 30 must stand apart.
    Apply({end, {0xEE}}, list, reference);
    EXPECT_EQ(list.RunCount(), CountRuns(reference));
    EXPECT_EQ(list.PendingBytes(), reference.size());
    ExpectOverlayMatches(list, reference, 0, 64);
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, ModelChangeListDropFrom,
    ::testing::Values(DropCase{"AtZero", 0, 0}, DropCase{"AtFirstRunStart", 10, 0},
                      DropCase{"InsideFirstRun", 15, 1}, DropCase{"AtFirstRunEnd", 20, 1},
                      DropCase{"BetweenRuns", 25, 1}, DropCase{"AtSecondRunStart", 30, 1},
                      DropCase{"InsideSecondRun", 35, 2}, DropCase{"AtSecondRunEnd", 40, 2},
                      DropCase{"PastEverything", 100, 2}),
    [](const ::testing::TestParamInfo<DropCase>& row) { return row.param.name; });

}  // namespace
