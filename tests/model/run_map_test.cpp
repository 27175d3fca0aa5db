/*
 * Tests RunMap, an ordered container of runs with a start offset and bytes, against a std::map
 * from each start to a one-byte tag that is the run's only byte. Random inserts, replaces and
 * range erases go to both containers, after which SameRuns walks the runs forward and back and
 * SameBounds compares upper_bound and lower_bound at random probes. The main test runs once for
 * each leaf size passed to the constructor, and a fixed case checks replace on a map whose first
 * leaf has been emptied.
 */
#include "model/run_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <ostream>
#include <random>
#include <vector>

namespace {

// The plainest ordered map of the same runs; each run's single byte tags it.
using Reference = std::map<FileOffset, std::uint8_t>;

::testing::AssertionResult SameRuns(const RunMap& runs, const Reference& reference) {
    // Both size and empty are compared so that a disagreement between the two also fails.
    if (runs.size() != reference.size() || runs.empty() != reference.empty()) {
        return ::testing::AssertionFailure()
               << runs.size() << " runs, expected " << reference.size();
    }
    auto it = runs.begin();
    for (const auto& [start, tag] : reference) {
        if (it == runs.end() || it->start != start || it->bytes.size() != 1 ||
            it->bytes.data()[0] != tag) {
            return ::testing::AssertionFailure() << "forward walk differs at " << start;
        }
        ++it;
    }
    if (it != runs.end()) {
        return ::testing::AssertionFailure() << "forward walk does not end";
    }
    // The backward walk starts by decrementing end(), so it also checks stepping back from the end
    // and across leaves.
    for (auto back = reference.rbegin(); back != reference.rend(); ++back) {
        --it;
        if (it->start != back->first) {
            return ::testing::AssertionFailure() << "backward walk differs at " << back->first;
        }
    }
    return ::testing::AssertionSuccess();
}

// Where upper_bound and lower_bound land, described by the start found or the end.
template <typename It>
FileOffset Landing(const It& it, const It& end) {
    // All-ones stands for end(); no offset in these tests comes near it.
    return it == end ? ~FileOffset{0} : it->start;
}

::testing::AssertionResult SameBounds(RunMap& runs, const Reference& reference, FileOffset probe) {
    const auto upper = reference.upper_bound(probe);
    const auto lower = reference.lower_bound(probe);
    const FileOffset expectedUpper = upper == reference.end() ? ~FileOffset{0} : upper->first;
    const FileOffset expectedLower = lower == reference.end() ? ~FileOffset{0} : lower->first;
    // The const overload of upper_bound is checked alongside the non-const one.
    const RunMap& constRuns = runs;
    if (Landing(runs.upper_bound(probe), runs.end()) != expectedUpper ||
        Landing(constRuns.upper_bound(probe), constRuns.end()) != expectedUpper ||
        Landing(runs.lower_bound(probe), runs.end()) != expectedLower) {
        return ::testing::AssertionFailure() << "bounds differ at " << probe;
    }
    return ::testing::AssertionSuccess();
}

struct LeafCase {
    const char* name;
    std::size_t leafRuns;
};

// Failure messages name the row rather than dumping its bytes.
void PrintTo(const LeafCase& row, std::ostream* out) {
    *out << row.name;
}

class ModelRunMap : public ::testing::TestWithParam<LeafCase> {};

// Random inserts and range erases, with tiny leaves so that splits, emptied leaves and walks
// across many leaves all happen within a few thousand steps.
TEST_P(ModelRunMap, BehavesLikeAnOrderedMap) {
    constexpr FileOffset kSpan = 3000;
    RunMap runs(GetParam().leafRuns);
    Reference reference;
    std::mt19937_64 engine(99);
    const auto draw = [&engine](FileOffset bound) { return engine() % bound; };
    for (int step = 0; step < 4000; ++step) {
        const std::uint64_t roll = draw(100);
        if (roll < 60) {
            const FileOffset start = draw(kSpan);
            if (reference.count(start) == 0) {
                const auto tag = static_cast<std::uint8_t>(engine());
                // Inserting with the hint upper_bound(start) puts the run just before the first
                // one starting after it; the returned iterator must then be where lower_bound
                // finds start.
                const auto at = runs.insert(runs.upper_bound(start), {start, RunBytes(&tag, 1)});
                ASSERT_TRUE(at == runs.lower_bound(start)) << "step " << step;
                reference.emplace(start, tag);
            }
        } else if (roll < 70) {
            // A run put in place of up to a few others, starting anywhere after the run before.
            const auto first = runs.lower_bound(draw(kSpan));
            if (first != runs.end()) {
                const auto firstRef = reference.find(first->start);
                // The new start lies after the previous run's start and no later than first's, so
                // order holds; for runs at 5, 9 and 14 with first at 9, it is drawn from 6 to 9.
                const FileOffset floor =
                    firstRef == reference.begin() ? 0 : std::prev(firstRef)->first + 1;
                const FileOffset start = floor + draw(first->start - floor + 1);
                const auto available =
                    static_cast<std::size_t>(std::distance(firstRef, reference.end()));
                // Replaces 1 to 4 runs, fewer when not enough remain after first.
                const auto replaced = std::min<std::size_t>(1 + draw(4), available);
                const auto lastRef = std::next(firstRef, static_cast<std::ptrdiff_t>(replaced));
                // kSpan + 1 is past every start, so lower_bound(lastStart) gives end() when the
                // range reaches the last run.
                const FileOffset lastStart =
                    lastRef == reference.end() ? kSpan + 1 : lastRef->first;
                const auto tag = static_cast<std::uint8_t>(engine());
                const auto at =
                    runs.replace(first, runs.lower_bound(lastStart), {start, RunBytes(&tag, 1)});
                reference.erase(firstRef, lastRef);
                reference.emplace(start, tag);
                ASSERT_TRUE(at == runs.lower_bound(start)) << "step " << step;
            }
        } else if (roll < 99) {
            const FileOffset low = draw(kSpan);
            // Mostly a window under 8 offsets wide, and up to 749 wide for rolls 90 to 98.
            const FileOffset high = low + draw(roll < 90 ? 8 : kSpan / 4);
            // Removes runs starting in [low, high); the returned iterator must land on the first
            // run at or after high.
            const auto next = runs.erase(runs.lower_bound(low), runs.lower_bound(high));
            reference.erase(reference.lower_bound(low), reference.lower_bound(high));
            const auto expected = reference.lower_bound(high);
            ASSERT_EQ(Landing(next, runs.end()),
                      expected == reference.end() ? ~FileOffset{0} : expected->first)
                << "step " << step;
        } else {
            ASSERT_EQ(runs.erase(runs.begin(), runs.end()), runs.end());
            reference.clear();
        }
        ASSERT_TRUE(SameRuns(runs, reference)) << "step " << step;
        for (int probe = 0; probe < 4; ++probe) {
            // Probes reach kSpan + 1, beyond every start, so bounds landing on end() are checked
            // too.
            ASSERT_TRUE(SameBounds(runs, reference, draw(kSpan + 2))) << "step " << step;
        }
    }
}

// One run per leaf: after the run in the leaf fenced at 0 goes, a run put in place of the next
// one at offset 0 must take over that fence, and one put at offset 3 must lower its own leaf's
// fence beside the empty first leaf.
TEST(ModelRunMapReplace, LowersTheFenceBesideTheEmptyFirstLeaf) {
    for (const FileOffset start : {FileOffset{0}, FileOffset{3}}) {
        // A leaf size of 1 puts each run in its own leaf.
        RunMap runs(1);
        const std::uint8_t tag = 7;
        runs.insert(runs.upper_bound(5), {5, RunBytes(&tag, 1)});
        runs.insert(runs.upper_bound(10), {10, RunBytes(&tag, 1)});
        // Erasing the run at 5 leaves the first leaf empty before the replace.
        runs.erase(runs.begin(), std::next(runs.begin()));
        const auto at = runs.replace(runs.begin(), runs.end(), {start, RunBytes(&tag, 1)});
        ASSERT_TRUE(at == runs.begin());
        EXPECT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs.begin()->start, start);
        EXPECT_TRUE(runs.upper_bound(start) == runs.end());
        EXPECT_TRUE(runs.lower_bound(start) == runs.begin());
        // Inserting after the replace checks that the map still orders runs and finds the right
        // leaf for new ones.
        runs.insert(runs.upper_bound(start + 1), {start + 1, RunBytes(&tag, 1)});
        runs.insert(runs.upper_bound(20), {20, RunBytes(&tag, 1)});
        std::vector<FileOffset> starts;
        for (const auto& run : runs) {
            starts.push_back(run.start);
        }
        EXPECT_EQ(starts, (std::vector<FileOffset>{start, start + 1, 20}));
    }
}

// Leaf sizes of 1 to 3 force many splits and emptied leaves; 64 is the default.
INSTANTIATE_TEST_SUITE_P(LeafSizes, ModelRunMap,
                         ::testing::Values(LeafCase{"OneRun", 1}, LeafCase{"TwoRuns", 2},
                                           LeafCase{"ThreeRuns", 3}, LeafCase{"Default", 64}),
                         [](const ::testing::TestParamInfo<LeafCase>& row) {
                             return row.param.name;
                         });

}  // namespace
