#include "model/change_list.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <utility>

namespace {

constexpr FileOffset kOffsetLimit = std::numeric_limits<FileOffset>::max();

// The bytes of run at or past end, which survive when new bytes up to end are laid over it; an
// empty range of null pointers when none do, so it stays valid whatever happens to run.
std::pair<const std::uint8_t*, const std::uint8_t*> TailPast(const RunMap::Run& run,
                                                             FileOffset end) {
    if (run.End() <= end) {
        return {nullptr, nullptr};
    }
    return {run.bytes.data() + (end - run.start), run.bytes.data() + run.bytes.size()};
}

FileOffset CountBytes(RunMap::iterator first, RunMap::iterator last) {
    FileOffset total = 0;
    for (auto it = first; it != last; ++it) {
        total += it->bytes.size();
    }
    return total;
}

}  // namespace

ChangeList::ChangeList(ByteFile& file) : m_file(file) {}

void ChangeList::SetByte(FileOffset offset, std::uint8_t value) {
    SetBytes(offset, &value, 1);
}

void ChangeList::SetBytes(FileOffset offset, const std::uint8_t* data, std::size_t len) {
    Record(offset, data, std::min<FileOffset>(len, kOffsetLimit - offset), nullptr);
}

void ChangeList::SetRun(FileOffset offset, RunBytes bytes) {
    bytes.KeepFirst(std::min<FileOffset>(bytes.size(), kOffsetLimit - offset));
    Record(offset, bytes.data(), bytes.size(), &bytes);
}

void ChangeList::Record(FileOffset offset, const std::uint8_t* data, FileOffset count,
                        RunBytes* pTaken) {
    if (count == 0) {
        return;
    }
    // Every run from the one touching offset to the last one starting at or before end merges
    // with the new bytes, so that runs never touch afterwards. One lookup finds them all: the
    // runs after the first are exactly the ones absorbed.
    const FileOffset end = offset + count;
    const auto after = m_runs.upper_bound(offset);
    const auto first = TouchingFromBefore(after, offset);
    auto last = after;
    while (last != m_runs.end() && last->start <= end) {
        ++last;
    }
    if (first == last) {
        m_runs.insert(after,
                      {offset, pTaken != nullptr ? std::move(*pTaken) : RunBytes(data, count)});
        m_pendingBytes += count;
    } else if (first->start <= offset) {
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
    for (auto it = FirstRunOverlapping(start); it != m_runs.end() && it->start < stop; ++it) {
        const FileOffset from = std::max(it->start, start);
        const FileOffset to = std::min(it->End(), stop);
        std::memcpy(buffer + (from - start), it->bytes.data() + (from - it->start), to - from);
    }
}

ChangeList::CommitResult ChangeList::Commit() {
    auto it = m_runs.begin();
    int writeError = 0;
    for (; it != m_runs.end(); ++it) {
        if (!m_file.WriteAt(it->start, it->bytes.data(), it->bytes.size())) {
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

FileOffset ChangeList::PendingBytesFrom(FileOffset offset) const {
    FileOffset total = 0;
    for (auto it = FirstRunOverlapping(offset); it != m_runs.end(); ++it) {
        total += it->End() - std::max(it->start, offset);
    }
    return total;
}

FileOffset ChangeList::PendingEnd() const {
    return m_runs.empty() ? 0 : std::prev(m_runs.end())->End();
}

void ChangeList::DropFrom(FileOffset end) {
    const auto past = m_runs.lower_bound(end);
    m_pendingBytes -= CountBytes(past, m_runs.end());
    m_runs.erase(past, m_runs.end());
    if (m_runs.empty()) {
        return;
    }
    RunMap::Run& last = *std::prev(m_runs.end());
    if (last.End() > end) {
        m_pendingBytes -= last.End() - end;
        last.bytes.KeepFirst(end - last.start);
        last.bytes.ShrinkToFit();
    }
}

RunMap::iterator ChangeList::TouchingFromBefore(RunMap::iterator after, FileOffset offset) {
    if (after != m_runs.begin()) {
        const auto before = std::prev(after);
        if (before->End() >= offset) {
            return before;
        }
    }
    return after;
}

RunMap::const_iterator ChangeList::FirstRunOverlapping(FileOffset offset) const {
    const auto after = m_runs.upper_bound(offset);
    if (after != m_runs.begin()) {
        const auto before = std::prev(after);
        if (before->End() > offset) {
            return before;
        }
    }
    return after;
}

// first starts at or before offset: its bytes grow in place, which is amortised constant per
// byte when a run is extended one byte at a time.
void ChangeList::ExtendRun(RunMap::iterator first, RunMap::iterator last, FileOffset offset,
                           const std::uint8_t* data, FileOffset count) {
    const FileOffset end = offset + count;
    auto& bytes = first->bytes;
    const FileOffset start = first->start;
    if (first->End() > end) {
        // No other run can start inside first, so first is the only one touched.
        std::memcpy(bytes.data() + (offset - start), data, count);
        return;
    }
    const FileOffset absorbed = CountBytes(first, last);
    const auto tail = TailPast(*std::prev(last), end);
    const auto tailSize = static_cast<std::size_t>(tail.second - tail.first);
    // The only step that can fail comes first, so running out of memory changes nothing.
    bytes.Reserve((offset - start) + count + tailSize);
    bytes.KeepFirst(offset - start);
    bytes.Append(data, count);
    bytes.Append(tail.first, tailSize);
    m_pendingBytes = m_pendingBytes - absorbed + bytes.size();
    m_runs.erase(std::next(first), last);
}

// Every run in [first, last) starts inside (offset, end], so only the tail of the last one
// survives next to the new bytes.
void ChangeList::StartRun(RunMap::iterator first, RunMap::iterator last, FileOffset offset,
                          const std::uint8_t* data, FileOffset count) {
    const FileOffset end = offset + count;
    const FileOffset absorbed = CountBytes(first, last);
    const auto tail = TailPast(*std::prev(last), end);
    const auto tailSize = static_cast<std::size_t>(tail.second - tail.first);
    // The only step that can fail comes first, so running out of memory changes nothing.
    RunBytes bytes;
    bytes.Reserve(count + tailSize);
    bytes.Append(data, count);
    bytes.Append(tail.first, tailSize);
    m_pendingBytes = m_pendingBytes - absorbed + bytes.size();
    m_runs.replace(first, last, {offset, std::move(bytes)});
}
