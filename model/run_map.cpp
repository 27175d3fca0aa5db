#include "model/run_map.h"

#include <algorithm>
#include <new>
#include <utility>

// The default leaf of 64 runs is long enough that the tree of leaves stays small and in cache,
// and short enough that shifting runs within a leaf on insert stays cheap.
RunMap::RunMap(std::size_t leafRuns) : m_leafRuns(std::max<std::size_t>(leafRuns, 1)) {
    m_index.emplace(0, Leaf{});
}

RunMap::iterator RunMap::lower_bound(FileOffset offset) {
    return offset == 0 ? begin() : upper_bound(offset - 1);
}

RunMap::iterator RunMap::insert(iterator hint, Run&& run) {
    // The run belongs to the hint's leaf unless that leaf's range starts after it, in which case
    // it goes at the end of the leaf before.
    auto leaf = hint.m_leaf;
    std::size_t slot = hint.m_slot;
    if (leaf == m_index.end() || leaf->first > run.start) {
        leaf = std::prev(leaf);
        slot = leaf->second.size();
    }
    leaf->second.insert(leaf->second.begin() + static_cast<std::ptrdiff_t>(slot), std::move(run));
    ++m_count;
    return SplitIfFull(leaf, slot);
}

RunMap::iterator RunMap::erase(iterator first, iterator last) noexcept {
    while (first != last) {
        Leaf& runs = first.m_leaf->second;
        const bool lastLeaf = first.m_leaf == last.m_leaf;
        const std::size_t stop = lastLeaf ? last.m_slot : runs.size();
        m_count -= stop - first.m_slot;
        runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(first.m_slot),
                   runs.begin() + static_cast<std::ptrdiff_t>(stop));
        if (lastLeaf) {
            return first;
        }
        const auto next = std::next(first.m_leaf);
        if (runs.empty() && first.m_leaf != m_index.begin()) {
            m_index.erase(first.m_leaf);
        }
        first = iterator(next, 0);
    }
    return last;
}

RunMap::iterator RunMap::replace(iterator first, iterator last, Run&& run) noexcept {
    erase(std::next(first), last);
    *first = std::move(run);
    if (first.m_slot != 0 || first.m_leaf->first <= first->start) {
        return first;
    }
    // The run now starts below its leaf's fence. Every run before it starts lower still, so the
    // fence can come down to it; only the empty leaf fenced at 0 can already hold that fence,
    // and then this leaf takes its place.
    const auto before = std::prev(first.m_leaf);
    if (before->first == first->start) {
        m_index.erase(before);
    }
    auto node = m_index.extract(first.m_leaf);
    node.key() = node.mapped().front().start;
    return {m_index.insert(std::move(node)).position, 0};
}

// Splitting only keeps leaves short, so when memory runs out the leaf simply stays longer until
// a later insert splits it; the allocations come before any run moves, so nothing is lost.
RunMap::iterator RunMap::SplitIfFull(Index::iterator leaf, std::size_t slot) noexcept {
    Leaf& runs = leaf->second;
    if (runs.size() <= m_leafRuns) {
        return {leaf, slot};
    }
    const std::size_t half = runs.size() / 2;
    const auto middle = runs.begin() + static_cast<std::ptrdiff_t>(half);
    Index::iterator upperLeaf;
    try {
        Leaf upper;
        upper.reserve(runs.size() - half);
        upperLeaf = m_index.emplace_hint(std::next(leaf), middle->start, std::move(upper));
    } catch (const std::bad_alloc&) {
        return {leaf, slot};
    }
    Leaf& upper = upperLeaf->second;
    upper.insert(upper.end(), std::make_move_iterator(middle), std::make_move_iterator(runs.end()));
    runs.erase(middle, runs.end());
    return slot < half ? iterator(leaf, slot) : iterator(upperLeaf, slot - half);
}
