#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "model/byte_file.h"
#include "model/change_list.h"
#include "temp_dir.h"

namespace {

constexpr std::uint8_t kSentinel = 0xA5;
constexpr std::size_t kWindow = 10240;
constexpr std::size_t kInitialSize = 64 * 1024;
constexpr int kSteps = 3000;

// How often each kind of step comes, in steps per thousand; the rest are edits.
struct Profile {
    const char* name;
    std::uint64_t commits;
    std::uint64_t truncations;
    // Single bytes only at even offsets, so they stay apart and pile up into thousands of runs
    // that the blocks then join across many leaves of the run storage.
    bool apart;
};

// Failure messages name the row rather than dumping its bytes.
void PrintTo(const Profile& row, std::ostream* out) {
    *out << row.name;
}

// A file and its pending changes driven side by side with the plainest model of what the user
// should see: a vector holding the file's content as edited, and a mask of the pending offsets.
class Oracle {
  public:
    Oracle(const std::string& path, const Profile& profile)
        : m_list(m_file), m_engine(20240601), m_path(path), m_profile(profile) {
        m_model = PatternBytes(kInitialSize, 31, kSentinel);
        m_pending.assign(kInitialSize, 0);
        if (WriteWholeFile(path, m_model)) {
            m_opened = m_file.Open(path) == ByteFile::OpenResult::ReadWrite;
        }
    }

    bool Opened() const { return m_opened; }

    // Performs one randomly chosen edit, commit or truncation; false with a reason when the file
    // refused an operation.
    ::testing::AssertionResult Step() {
        std::uint64_t roll = Draw(1000);
        if (roll < m_profile.commits) {
            return CommitAndCheckDisk();
        }
        roll -= m_profile.commits;
        if (roll < m_profile.truncations) {
            return Truncate();
        }
        if (m_model.empty()) {
            return ::testing::AssertionSuccess();
        }
        const std::uint64_t kind = Draw(100);
        if (m_profile.apart && kind < 90) {
            SetByte(PickOffset() & ~FileOffset{1});
        } else if (kind < 50) {
            SetByte(PickOffset());
        } else if (kind < 72) {
            SetByte(std::min<FileOffset>(m_lastEnd, m_model.size() - 1));
        } else {
            SetBlock(PickOffset());
        }
        return ::testing::AssertionSuccess();
    }

    // Reads a window from disk into a sentinel-filled buffer, lays the changes over it, and
    // compares it with the model; past the end of the file the sentinel must remain.
    ::testing::AssertionResult WindowMatches(FileOffset start) const {
        std::vector<std::uint8_t> buffer(kWindow, kSentinel);
        const std::size_t got = m_file.ReadAt(start, buffer.data(), buffer.size());
        const std::size_t onDisk = start >= m_model.size() ? 0 : m_model.size() - start;
        if (got != std::min(kWindow, onDisk)) {
            return ::testing::AssertionFailure() << "read " << got << " bytes at " << start;
        }
        m_list.Overlay(buffer.data(), start, buffer.size());
        std::vector<std::uint8_t> expected(kWindow, kSentinel);
        std::copy_n(m_model.begin() + static_cast<std::ptrdiff_t>(std::min(start, m_model.size())),
                    got, expected.begin());
        if (buffer != expected) {
            const auto [shown, wanted] =
                std::mismatch(buffer.begin(), buffer.end(), expected.begin());
            return ::testing::AssertionFailure()
                   << "offset " << start + (shown - buffer.begin()) << " shows " << int{*shown}
                   << ", expected " << int{*wanted};
        }
        return ::testing::AssertionSuccess();
    }

    // A few windows: one at a window boundary, one anywhere, one around the latest edit.
    ::testing::AssertionResult WindowsMatch() {
        const FileOffset size = m_model.size() + kWindow;
        for (const FileOffset start : {Draw(size / kWindow + 1) * kWindow, Draw(size),
                                       m_lastEnd > kWindow / 2 ? m_lastEnd - kWindow / 2 : 0}) {
            if (auto result = WindowMatches(start); !result) {
                return result;
            }
        }
        return ::testing::AssertionSuccess();
    }

    // The run count and pending byte count must equal those of the mask's maximal stretches.
    ::testing::AssertionResult CountsMatch() const {
        // Stretches are found with memchr: a byte-by-byte walk would dominate a debug build.
        std::size_t runs = 0;
        FileOffset bytes = 0;
        const std::uint8_t* const end = m_pending.data() + m_pending.size();
        const std::uint8_t* at = m_pending.data();
        while (at != end) {
            const auto* first = static_cast<const std::uint8_t*>(std::memchr(at, 1, end - at));
            if (first == nullptr) {
                break;
            }
            const auto* past = static_cast<const std::uint8_t*>(std::memchr(first, 0, end - first));
            at = past == nullptr ? end : past;
            ++runs;
            bytes += static_cast<FileOffset>(at - first);
        }
        if (m_list.RunCount() != runs || m_list.PendingBytes() != bytes) {
            return ::testing::AssertionFailure()
                   << m_list.RunCount() << " runs of " << m_list.PendingBytes()
                   << " bytes, expected " << runs << " of " << bytes;
        }
        return ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult CommitAndCheckDisk() {
        const ChangeList::CommitResult result = m_list.Commit();
        if (!result.ok) {
            return ::testing::AssertionFailure() << "commit failed with errno " << result.error;
        }
        std::fill(m_pending.begin(), m_pending.end(), 0);
        if (m_list.HasChanges() || m_file.Size() != m_model.size()) {
            return ::testing::AssertionFailure() << "changes left or size wrong after commit";
        }
        if (ReadWholeFile(m_path) != m_model) {
            return ::testing::AssertionFailure() << "disk differs from the model after commit";
        }
        return ::testing::AssertionSuccess();
    }

  private:
    FileOffset Draw(FileOffset bound) { return bound == 0 ? 0 : m_engine() % bound; }

    // Values avoid the sentinel so that a byte laid over where none is pending always shows.
    std::uint8_t Value() {
        const auto value = static_cast<std::uint8_t>(m_engine());
        return value == kSentinel ? static_cast<std::uint8_t>(value + 1) : value;
    }

    // Offsets cluster at window boundaries and at the ends of earlier edits, where runs meet.
    FileOffset PickOffset() {
        const FileOffset size = m_model.size();
        const std::uint64_t kind = Draw(3);
        FileOffset base = Draw(size);
        if (kind == 0) {
            base = Draw(size / kWindow + 1) * kWindow;
        } else if (kind == 1 && !m_edges.empty()) {
            base = m_edges[Draw(m_edges.size())];
        }
        const FileOffset nudged = base + Draw(5);
        return std::clamp<FileOffset>(nudged < 2 ? 0 : nudged - 2, 0, size - 1);
    }

    void SetByte(FileOffset offset) {
        const std::uint8_t value = Value();
        m_list.SetByte(offset, value);
        m_model[offset] = value;
        m_pending[offset] = 1;
        NoteEdit(offset, offset + 1);
    }

    void SetBlock(FileOffset offset) {
        const std::uint64_t shape = Draw(20);
        const FileOffset wanted = 1 + (shape < 14   ? Draw(64)
                                       : shape < 19 ? Draw(4096)
                                                    : Draw(20000));
        const FileOffset len = std::min<FileOffset>(wanted, m_model.size() - offset);
        std::vector<std::uint8_t> bytes(len);
        std::generate(bytes.begin(), bytes.end(), [this] { return Value(); });
        // Half the blocks come as runs of their own, which the list takes over where they touch
        // no pending run.
        if (Draw(2) == 0) {
            m_list.SetRun(offset, RunBytes(bytes.data(), bytes.size()));
        } else {
            m_list.SetBytes(offset, bytes.data(), bytes.size());
        }
        std::copy(bytes.begin(), bytes.end(), m_model.begin() + offset);
        std::fill_n(m_pending.begin() + offset, len, 1);
        NoteEdit(offset, offset + len);
    }

    void NoteEdit(FileOffset start, FileOffset end) {
        m_lastEnd = end;
        m_edges.push_back(start);
        m_edges.push_back(end);
        if (m_edges.size() > 64) {
            m_edges.erase(m_edges.begin(), m_edges.begin() + 2);
        }
    }

    // Cuts or grows the file the way the editor does: the file first, then the pending bytes.
    ::testing::AssertionResult Truncate() {
        const FileOffset size = 16 * 1024 + Draw(64 * 1024);
        if (!m_file.Truncate(size)) {
            return ::testing::AssertionFailure() << "truncate failed with " << m_file.LastError();
        }
        m_list.DropFrom(size);
        m_model.resize(size, 0);
        m_pending.resize(size, 0);
        return ::testing::AssertionSuccess();
    }

    ByteFile m_file;
    ChangeList m_list;
    std::mt19937_64 m_engine;
    std::vector<std::uint8_t> m_model;
    std::vector<std::uint8_t> m_pending;
    std::vector<FileOffset> m_edges;
    FileOffset m_lastEnd = 0;
    std::string m_path;
    Profile m_profile;
    bool m_opened = false;
};

class ModelChangeListOracle : public ::testing::TestWithParam<Profile> {};

TEST_P(ModelChangeListOracle, MatchesAPlainVector) {
    TempDir dir;
    const std::string path = dir.File("oracle.bin");
    Oracle oracle(path, GetParam());
    ASSERT_TRUE(oracle.Opened());
    for (int step = 0; step < kSteps; ++step) {
        ASSERT_TRUE(oracle.Step()) << "step " << step;
        ASSERT_TRUE(oracle.WindowsMatch()) << "step " << step;
        ASSERT_TRUE(oracle.CountsMatch()) << "step " << step;
    }
    ASSERT_TRUE(oracle.CommitAndCheckDisk());
}

INSTANTIATE_TEST_SUITE_P(Profiles, ModelChangeListOracle,
                         ::testing::Values(Profile{"EditsCommitsAndTruncations", 20, 20, false},
                                           Profile{"ThousandsOfRuns", 1, 3, true}),
                         [](const ::testing::TestParamInfo<Profile>& row) {
                             return row.param.name;
                         });

}  // namespace
