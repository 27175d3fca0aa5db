#include "model/change_list.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <utility>

namespace {

constexpr FileOffset kOffsetLimit = std::numeric_limits<FileOffset>::max();

FileOffset RunEnd(const std::pair<const FileOffset, std::vector<std::uint8_t>>& run) {
    return run.first + run.second.size();
}

// The bytes of run at or past end, which survive when new bytes up to end are laid over it; an
// empty range of null pointers when none do, so it stays valid whatever happens to run.
std::pair<const std::uint8_t*, const std::uint8_t*> TailPast(
    const std::pair<const FileOffset, std::vector<std::uint8_t>>& run, FileOffset end) {
    if (RunEnd(run) <= end) {
        return {nullptr, nullptr};
    }
    return {run.second.data() + (end - run.first), run.second.data() + run.second.size()};
}

}  // namespace

ChangeList::ChangeList(ByteFile& file) : m_file(file) {}

void ChangeList::SetByte(FileOffset offset, std::uint8_t value) {
    SetBytes(offset, &value, 1);
}

void ChangeList::SetBytes(FileOffset offset, const std::uint8_t* data, std::size_t len) {
    const FileOffset count = std::min<FileOffset>(len, kOffsetLimit - offset);
    if (count == 0) {
        return;
    }
    // Every run from the one touching offset to the last one starting at or before end merges
    // with the new bytes, so that runs never touch afterwards. One descent of the tree finds
    // them all: the runs after the first are exactly the ones absorbed.
    const FileOffset end = offset + count;
    const auto after = m_runs.upper_bound(offset);
    const auto first = TouchingFromBefore(after, offset);
    auto last = after;
    while (last != m_runs.end() && last->first <= end) {
        ++last;
    }
    if (first == last) {
        m_runs.emplace_hint(last, offset, std::vector<std::uint8_t>(data, data + count));
        m_pendingBytes += count;
    } else if (first->first <= offset) {
        ExtendRun(first, last, offset, data, count);
    } else {
        StartRun(first, last, offset, data, count);
    }
}

void ChangeList::Overlay(std::uint8_t* buffer, FileOffset start, std::size_t length) const {
    const FileOffset stop = start + std::min<FileOffset>(length, kOffsetLimit - start);
    if (stop == start) {
        return;
    }
    for (auto it = FirstRunOverlapping(start); it != m_runs.end() && it->first < stop; ++it) {
        const FileOffset from = std::max(it->first, start);
        const FileOffset to = std::min(RunEnd(*it), stop);
        std::memcpy(buffer + (from - start), it->second.data() + (from - it->first), to - from);
    }
}

ChangeList::CommitResult ChangeList::Commit() {
    auto it = m_runs.begin();
    int writeError = 0;
    for (; it != m_runs.end(); ++it) {
        if (!m_file.WriteAt(it->first, it->second.data(), it->second.size())) {
            writeError = m_file.LastError();
            break;
        }
    }
    if (it == m_runs.begin()) {
        return {writeError == 0, writeError};
    }
    // Until the sync succeeds nothing written is known to be on disk, so all stays pending:
    // writing a run a second time is harmless, losing it is not.
    if (!m_file.Sync()) {
        return {false, writeError != 0 ? writeError : m_file.LastError()};
    }
    m_pendingBytes -= CountBytes(m_runs.begin(), it);
    m_runs.erase(m_runs.begin(), it);
    return {writeError == 0, writeError};
}

void ChangeList::DropFrom(FileOffset end) {
    const auto past = m_runs.lower_bound(end);
    m_pendingBytes -= CountBytes(past, m_runs.end());
    m_runs.erase(past, m_runs.end());
    if (m_runs.empty()) {
        return;
    }
    auto& [start, bytes] = *m_runs.rbegin();
    if (start + bytes.size() > end) {
        m_pendingBytes -= start + bytes.size() - end;
        bytes.resize(end - start);
        bytes.shrink_to_fit();
    }
}

ChangeList::Runs::iterator ChangeList::TouchingFromBefore(Runs::iterator after, FileOffset offset) {
    if (after != m_runs.begin()) {
        const auto before = std::prev(after);
        if (RunEnd(*before) >= offset) {
            return before;
        }
    }
    return after;
}

ChangeList::Runs::const_iterator ChangeList::FirstRunOverlapping(FileOffset offset) const {
    const auto after = m_runs.upper_bound(offset);
    if (after != m_runs.begin()) {
        const auto before = std::prev(after);
        if (RunEnd(*before) > offset) {
            return before;
        }
    }
    return after;
}

// first starts at or before offset: its vector grows in place, which is amortised constant per
// byte when a run is extended one byte at a time.
void ChangeList::ExtendRun(Runs::iterator first, Runs::iterator last, FileOffset offset,
                           const std::uint8_t* data, FileOffset count) {
    const FileOffset end = offset + count;
    auto& bytes = first->second;
    const FileOffset start = first->first;
    if (RunEnd(*first) > end) {
        // No other run can start inside first, so first is the only one touched.
        std::copy(data, data + count, bytes.begin() + (offset - start));
        return;
    }
    const FileOffset absorbed = CountBytes(first, last);
    const auto tail = TailPast(*std::prev(last), end);
    bytes.resize(offset - start);
    bytes.insert(bytes.end(), data, data + count);
    bytes.insert(bytes.end(), tail.first, tail.second);
    m_runs.erase(std::next(first), last);
    m_pendingBytes = m_pendingBytes - absorbed + bytes.size();
}

// Every run in [first, last) starts inside (offset, end], so only the tail of the last one
// survives next to the new bytes.
void ChangeList::StartRun(Runs::iterator first, Runs::iterator last, FileOffset offset,
                          const std::uint8_t* data, FileOffset count) {
    const FileOffset end = offset + count;
    const FileOffset absorbed = CountBytes(first, last);
    const auto tail = TailPast(*std::prev(last), end);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(count + static_cast<std::size_t>(tail.second - tail.first));
    bytes.insert(bytes.end(), data, data + count);
    bytes.insert(bytes.end(), tail.first, tail.second);
    m_pendingBytes = m_pendingBytes - absorbed + bytes.size();
    m_runs.erase(first, last);
    m_runs.emplace_hint(last, offset, std::move(bytes));
}

FileOffset ChangeList::CountBytes(Runs::const_iterator first, Runs::const_iterator last) const {
    FileOffset total = 0;
    for (auto it = first; it != last; ++it) {
        total += it->second.size();
    }
    return total;
}
