#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <type_traits>
#include <vector>

#include "model/file_offset.h"
#include "model/run_bytes.h"

// Ordered storage for runs of changed bytes, keyed by each run's first offset. A red-black tree
// with one node per run costs a cache miss per level once a million scattered changes are
// recorded, so runs are kept in short sorted leaves and only the leaves sit in a tree: a lookup
// walks a small tree that stays in cache and then one contiguous leaf.
//
// Each leaf owns the runs whose first offset lies from its fence (the tree key) up to the next
// leaf's fence. Fences change only when a full leaf splits, an emptied one goes, or a run put in
// place of others starts below its leaf's fence, so no run ever moves to another leaf. The leaf
// fenced at 0 always exists and is the only one that may be empty.
class RunMap {
  public:
    struct Run {
        FileOffset start = 0;
        RunBytes bytes;

        // The offset just past the run's last byte.
        FileOffset End() const { return start + bytes.size(); }
    };

  private:
    using Leaf = std::vector<Run>;
    using Index = std::map<FileOffset, Leaf>;

  public:
    // Visits runs in ascending order. An iterator stays valid until insert(), erase() or
    // replace() changes the leaf it points into; end() stays valid throughout.
    template <typename LeafIt>
    class BasicIterator {
      public:
        using RunType = std::conditional_t<std::is_same_v<LeafIt, Index::iterator>, Run, const Run>;
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = Run;
        using difference_type = std::ptrdiff_t;
        using pointer = RunType*;
        using reference = RunType&;

        BasicIterator() = default;
        RunType& operator*() const { return m_leaf->second[m_slot]; }
        RunType* operator->() const { return &m_leaf->second[m_slot]; }
        bool operator==(const BasicIterator& other) const = default;

        // Leaves past the first are never empty, so stepping over one leaf's end is enough.
        BasicIterator& operator++() {
            if (++m_slot == m_leaf->second.size()) {
                ++m_leaf;
                m_slot = 0;
            }
            return *this;
        }

        // Must not be called on the first run. Only the first leaf can be empty, and stepping
        // back into it would mean stepping back from the first run.
        BasicIterator& operator--() {
            if (m_slot == 0) {
                --m_leaf;
                m_slot = m_leaf->second.size();
            }
            --m_slot;
            return *this;
        }

      private:
        friend class RunMap;
        BasicIterator(LeafIt leaf, std::size_t slot) : m_leaf(leaf), m_slot(slot) {}

        LeafIt m_leaf{};
        std::size_t m_slot = 0;
    };

    using iterator = BasicIterator<Index::iterator>;
    using const_iterator = BasicIterator<Index::const_iterator>;

    // Creates an empty map whose leaves hold at most leafRuns runs (at least 1); the default
    // suits large maps, small values let tests reach every leaf operation with a few runs.
    explicit RunMap(std::size_t leafRuns = 64);

    // The first run, or end() when there is none.
    iterator begin() { return Normalize(m_index.begin(), 0); }
    const_iterator begin() const { return Normalize(m_index.begin(), 0); }

    // The position past the last run.
    iterator end() { return {m_index.end(), 0}; }
    const_iterator end() const { return {m_index.end(), 0}; }

    // The first run starting after offset, or end().
    iterator upper_bound(FileOffset offset) { return UpperBound(m_index, offset); }
    const_iterator upper_bound(FileOffset offset) const { return UpperBound(m_index, offset); }

    // The first run starting at or after offset, or end().
    iterator lower_bound(FileOffset offset);

    // Inserts run before hint, which must be the first run starting after run.start (as
    // upper_bound(run.start) gives); returns the inserted run's position. If memory runs out,
    // std::bad_alloc is thrown and the map is left as it was.
    iterator insert(iterator hint, Run&& run);

    // Removes the runs in [first, last) and returns the position of the run that followed them.
    iterator erase(iterator first, iterator last) noexcept;

    // Puts run in place of the runs in [first, last), which must not be empty; run.start must lie
    // after the start of the run before first and not after first's start. Returns run's
    // position. Needs no memory, so it cannot fail half-way.
    iterator replace(iterator first, iterator last, Run&& run) noexcept;

    // True when no run is stored.
    bool empty() const { return m_count == 0; }

    // The number of runs stored.
    std::size_t size() const { return m_count; }

  private:
    template <typename Map>
    static auto UpperBound(Map& index, FileOffset offset) -> BasicIterator<decltype(index.begin())>;

    // The position of slot in leaf, moved on to the next leaf's first run when slot is past the
    // leaf's end, so that an iterator never points at a missing run.
    template <typename LeafIt>
    static BasicIterator<LeafIt> Normalize(LeafIt leaf, std::size_t slot) {
        if (slot == leaf->second.size()) {
            ++leaf;
            slot = 0;
        }
        return {leaf, slot};
    }

    // Splits leaf in two when it has grown past the leaf size; returns the position of the run
    // that was at slot.
    iterator SplitIfFull(Index::iterator leaf, std::size_t slot) noexcept;

    Index m_index;
    std::size_t m_count = 0;
    std::size_t m_leafRuns;
};

template <typename Map>
auto RunMap::UpperBound(Map& index, FileOffset offset) -> BasicIterator<decltype(index.begin())> {
    // The leaf fenced at 0 always exists, so some leaf's range holds offset.
    const auto leaf = std::prev(index.upper_bound(offset));
    const auto& runs = leaf->second;
    std::size_t low = 0;
    std::size_t high = runs.size();
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (runs[middle].start <= offset) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return Normalize(leaf, low);
}
