#include "model/byte_search.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "markup.h"
#include "model/byte_file.h"
#include "model/change_list.h"
#include "temp_dir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr SearchCase kExact = SearchCase::Exact;
constexpr SearchCase kFold = SearchCase::IgnoreAsciiCase;

// A pending change: bytes (in markup) recorded at an offset.
struct Pending {
    FileOffset nOffset;
    const char* bytes;
};

// The file on disk in markup: the caret '_' gives the start (caret + 1, as Find next searches
// from the byte after the caret; offset 0 without a caret) and '{' '}' the expected match, none
// when the search must come back empty.
struct SearchCaseRow {
    const char* name;
    const char* disk;
    const char* pattern;
    SearchCase eCase = kExact;
    std::size_t nBlock = 8;
    std::vector<Pending> changes = {};
    // The size the search is told when the file has grown on disk behind its back.
    std::optional<FileOffset> knownSize = {};
};

// Failure messages name the row rather than dumping its bytes.
void PrintTo(const SearchCaseRow& row, std::ostream* out) {
    *out << row.name;
}

class ModelByteSearch : public ::testing::TestWithParam<SearchCaseRow> {
  protected:
    void Open(const Bytes& bytes) {
        ASSERT_TRUE(WriteWholeFile(m_dir.File("data.bin"), bytes));
        ASSERT_EQ(m_file.Open(m_dir.File("data.bin")), ByteFile::OpenResult::ReadWrite);
    }

    TempDir m_dir;
    ByteFile m_file;
    ChangeList m_changes{m_file};
};

TEST_P(ModelByteSearch, FindsFirstMatchAsTheUserSeesTheBytes) {
    const SearchCaseRow& row = GetParam();
    const Markup disk = ParseMarkup(row.disk);
    ASSERT_NO_FATAL_FAILURE(Open(disk.bytes));
    for (const Pending& change : row.changes) {
        const Bytes bytes = MarkupBytes(change.bytes);
        m_changes.SetBytes(change.nOffset, bytes.data(), bytes.size());
    }
    const Bytes pattern = MarkupBytes(row.pattern);
    const SearchRequest request{disk.caret ? *disk.caret + 1 : 0, pattern.data(), pattern.size(),
                                row.eCase};

    const SearchResult result = FindBytesInBlocks(m_file, row.knownSize.value_or(disk.bytes.size()),
                                                  m_changes, request, {}, row.nBlock);

    if (disk.match) {
        ASSERT_EQ(result.status, SearchStatus::Found);
        EXPECT_EQ(result.nOffset, disk.match->nBegin);
        EXPECT_EQ(disk.match->nEnd - disk.match->nBegin, pattern.size()) << "bad row";
    } else {
        EXPECT_EQ(result.status, SearchStatus::NotFound) << "found at " << result.nOffset;
    }
}

// Blocks are 8 bytes from the start unless a row says otherwise, so the boundaries of the rows
// without a caret lie at 8, 16, 24 and so on.
INSTANTIATE_TEST_SUITE_P(
    Cases, ModelByteSearch,
    ::testing::Values(
        SearchCaseRow{"OneByteFirstOfSecondBlock", "........{z}.......", "z"},
        SearchCaseRow{"OneByteLastOfFirstBlock", ".......{z}........", "z"},
        SearchCaseRow{"TwoBytesAcrossBoundary", ".......{zy}.......", "zy"},
        SearchCaseRow{"ThreeBytesOneBeforeBoundary", ".......{zyx}......", "zyx"},
        SearchCaseRow{"ThreeBytesTwoBeforeBoundary", "......{zyx}.......", "zyx"},
        SearchCaseRow{"SixteenBytesOverTwoBoundaries", "....{zyxwvutsrqponmlk}....",
                      "zyxwvutsrqponmlk"},
        SearchCaseRow{"LongerThanTheBlock", "......{zyxwvutsrqpon}...", "zyxwvutsrqpon"},
        SearchCaseRow{"LongerThanTheBlockOneByteBlocks", "...{zyxwv}..", "zyxwv", kExact, 1},
        SearchCaseRow{"BoundaryCountedFromTheStart", "._.......{zy}..", "zy"},
        SearchCaseRow{"EndsOnLastByte", "_abcdefghijk{xyz}", "xyz"},
        SearchCaseRow{"WholeRestOfFile", "_.{xyz}", "xyz"},
        SearchCaseRow{"OneByteTooLongForTheRest", "_xyz", "xyzw"},
        SearchCaseRow{"NotPastTheKnownSize", "_abcxyzw", "xyzw", kExact, 8, {}, 6},
        SearchCaseRow{"StartPastTheEnd", "abc_", "c"},
        SearchCaseRow{"NeverAtTheCaret", "_ab{ab}", "ab"},
        SearchCaseRow{"EmptyPatternNeverMatches", "_abc", ""},
        SearchCaseRow{"OverlapFromOne", "_a{aa}a", "aa"},
        SearchCaseRow{"OverlapFromTwo", "a_a{aa}", "aa"},
        SearchCaseRow{"OverlapFromThree", "aa_aa", "aa"},
        SearchCaseRow{"PendingBytesFound", "_..{xyz}..", "abc", kExact, 8, {{2, "abc"}}},
        SearchCaseRow{"HiddenDiskBytesNotFound", "_..abc..", "abc", kExact, 8, {{4, "X"}}},
        SearchCaseRow{"PendingAndDiskBytesTogether", "_....{..c}.", "abc", kExact, 8, {{4, "ab"}}},
        SearchCaseRow{
            "PendingBytesAcrossBoundary", "......{...}...", "abc", kExact, 8, {{6, "abc"}}},
        SearchCaseRow{"FoldFindsUpperCase", "_x{ABC}", "abc", kFold},
        SearchCaseRow{"FoldFindsMixedCase", "_x{aBc}", "AbC", kFold},
        SearchCaseRow{"FoldLeavesHighBytes", "_<c4>", "<e4>", kFold},
        SearchCaseRow{"FoldLeavesPunctuation", "_<40 5b 5c 5d 5e 5f>", "<60 7b 7c 7d 7e 7f>",
                      kFold},
        SearchCaseRow{"FoldLeavesPunctuationBackwards", "_<60 7b 7c 7d 7e 7f>",
                      "<40 5b 5c 5d 5e 5f>", kFold},
        SearchCaseRow{"ZeroFileNeverMatchesLetters", "_<00 00 00 00>", "abc", kFold},
        SearchCaseRow{"FoldWithZeroByteInPattern", "_A<00>CA{<00>B}", "<00>b", kFold},
        SearchCaseRow{"ExactHexZeroBytes", "_A<00>C{A<00>B}", "<41 00 42>"},
        SearchCaseRow{"ExactZeroRun", "_<01 00 01>{<00 00>}", "<00 00>"},
        SearchCaseRow{"ExactKeepsCaseUpper", "_a{A}", "<41>"},
        SearchCaseRow{"ExactKeepsCaseLower", "_A{a}", "<61>"},
        SearchCaseRow{"ExactMixedCasePattern", "_abab{aBaB}", "aBaB"}),
    [](const ::testing::TestParamInfo<SearchCaseRow>& row) { return row.param.name; });

// What a user would see: the disk bytes with the pending ones laid over, as a plain vector.
class Oracle {
  public:
    explicit Oracle(Bytes disk) : m_view(std::move(disk)) {}

    void Set(std::size_t offset, const Bytes& bytes) {
        std::copy(bytes.begin(), bytes.end(), m_view.begin() + static_cast<std::ptrdiff_t>(offset));
    }

    const Bytes& View() const { return m_view; }

    std::optional<std::size_t> Find(std::size_t start, const Bytes& pattern, bool bFold) const {
        const auto fold = [&](std::uint8_t byte) {
            return bFold && byte >= 'A' && byte <= 'Z' ? byte + 32 : byte;
        };
        for (std::size_t p = start; !pattern.empty() && p + pattern.size() <= m_view.size(); ++p) {
            if (std::equal(pattern.begin(), pattern.end(), m_view.begin() + p,
                           [&](auto a, auto b) { return fold(a) == fold(b); })) {
                return p;
            }
        }
        return std::nullopt;
    }

  private:
    Bytes m_view;
};

// Letters of both cases, their non-letter neighbours under the case bit, zero and high bytes:
// a small alphabet makes matches and near-misses common.
constexpr std::uint8_t kAlphabet[] = {'a', 'A', 'b', 'B', '@', '`', 0x00, 0xC4, 0xE4, 0xFF};

class ModelByteSearchOracle : public ::testing::Test {
  protected:
    std::uint8_t Letter() { return kAlphabet[m_engine() % sizeof kAlphabet]; }
    std::size_t Below(std::size_t bound) { return bound == 0 ? 0 : m_engine() % bound; }

    // An offset near a multiple of block from start, or anywhere, below bound.
    std::size_t NearEdge(std::size_t start, std::size_t block, std::size_t bound) {
        if (m_engine() % 3 == 0 || bound == 0) {
            return Below(bound);
        }
        const std::size_t edge = start + block * Below(bound / block + 1);
        const std::size_t jiggle = Below(5);
        const std::size_t offset = edge + jiggle >= 2 ? edge + jiggle - 2 : 0;
        return std::min(offset, bound == 0 ? 0 : bound - 1);
    }

    std::mt19937_64 m_engine{20241212};
    TempDir m_dir;
};

TEST_F(ModelByteSearchOracle, AgreesWithPlainSearchOverRandomFilesAndChanges) {
    for (int round = 0; round < 40; ++round) {
        Bytes disk(1 + Below(700));
        std::generate(disk.begin(), disk.end(), [&] { return Letter(); });
        ASSERT_TRUE(WriteWholeFile(m_dir.File("data.bin"), disk));
        ByteFile file;
        ASSERT_EQ(file.Open(m_dir.File("data.bin")), ByteFile::OpenResult::ReadWrite);
        ChangeList changes(file);
        Oracle oracle(disk);
        const std::size_t nChanges = Below(12);
        for (std::size_t c = 0; c < nChanges; ++c) {
            const std::size_t offset = Below(disk.size());
            Bytes bytes(1 + Below(std::min<std::size_t>(disk.size() - offset, 20)));
            std::generate(bytes.begin(), bytes.end(), [&] { return Letter(); });
            changes.SetBytes(offset, bytes.data(), bytes.size());
            oracle.Set(offset, bytes);
        }
        for (int search = 0; search < 60; ++search) {
            const std::size_t block = 1 + Below(m_engine() % 4 == 0 ? 64 : 9);
            const std::size_t start = Below(disk.size() + 2);
            // Mostly bytes the user sees somewhere (often just after a block edge), with the
            // case of letters flipped when folding, sometimes anything.
            const bool bFold = m_engine() % 2 == 0;
            Bytes pattern(1 + Below(m_engine() % 5 == 0 ? 3 * block : 6));
            const std::size_t from = NearEdge(start, block, disk.size());
            for (std::size_t k = 0; k < pattern.size(); ++k) {
                const bool bCopy = from + k < disk.size() && m_engine() % 8 != 0;
                pattern[k] = bCopy ? oracle.View()[from + k] : Letter();
                if (bFold && m_engine() % 2 == 0 && (pattern[k] | 0x20) >= 'a' &&
                    (pattern[k] | 0x20) <= 'z') {
                    pattern[k] ^= 0x20;
                }
            }
            const SearchRequest request{start, pattern.data(), pattern.size(),
                                        bFold ? kFold : kExact};
            const SearchResult result =
                FindBytesInBlocks(file, disk.size(), changes, request, {}, block);
            const std::optional<std::size_t> expected = oracle.Find(start, pattern, bFold);
            SCOPED_TRACE("round " + std::to_string(round) + " search " + std::to_string(search) +
                         " block " + std::to_string(block) + " start " + std::to_string(start) +
                         " length " + std::to_string(pattern.size()));
            ASSERT_EQ(result.status, expected ? SearchStatus::Found : SearchStatus::NotFound);
            if (expected) {
                ASSERT_EQ(result.nOffset, *expected);
            }
        }
    }
}

class ModelByteSearchFile : public ::testing::Test {
  protected:
    void Open(const Bytes& bytes) {
        m_path = m_dir.File("data.bin");
        ASSERT_TRUE(WriteWholeFile(m_path, bytes));
        ASSERT_EQ(m_file.Open(m_path), ByteFile::OpenResult::ReadWrite);
    }

    SearchResult Find(FileOffset nSize, const Bytes& pattern, const SearchProgress& progress,
                      std::size_t nBlock) {
        const SearchRequest request{0, pattern.data(), pattern.size(), kExact};
        return FindBytesInBlocks(m_file, nSize, m_changes, request, progress, nBlock);
    }

    TempDir m_dir;
    std::string m_path;
    ByteFile m_file;
    ChangeList m_changes{m_file};
};

TEST_F(ModelByteSearchFile, ReportsProgressBeforeEveryBlock) {
    ASSERT_NO_FATAL_FAILURE(Open(Bytes(100, '.')));
    std::vector<FileOffset> seen;
    const SearchResult result = Find(
        100, MarkupBytes("xy"),
        [&](FileOffset nScanned, FileOffset nTotal) {
            EXPECT_EQ(nTotal, 100u);
            seen.push_back(nScanned);
            return true;
        },
        8);
    EXPECT_EQ(result.status, SearchStatus::NotFound);
    ASSERT_GE(seen.size(), 13u) << "fewer calls than blocks";
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_LT(seen.back(), 100u);
}

TEST_F(ModelByteSearchFile, StopsWhenProgressSaysNo) {
    Bytes bytes(100, '.');
    bytes[90] = 'x';
    ASSERT_NO_FATAL_FAILURE(Open(bytes));
    for (int nAllowed : {0, 1, 5}) {
        int nCalls = 0;
        const SearchResult result = Find(
            100, MarkupBytes("x"), [&](FileOffset, FileOffset) { return nCalls++ < nAllowed; }, 8);
        EXPECT_EQ(result.status, SearchStatus::Cancelled) << "after " << nAllowed << " blocks";
        EXPECT_EQ(nCalls, nAllowed + 1) << "went on after the cancel";
    }
}

// Another program cuts the file while the scan is under way. The block read after the cut comes
// back short and ends the scan; the match that the missing bytes would have made with the
// bytes read before must not be reported.
TEST_F(ModelByteSearchFile, FileShortenedDuringTheScanEndsIt) {
    Bytes bytes(64, '.');
    bytes[13] = 'c';  // left in the buffer by the block [8, 16) where the next block is read
    bytes[19] = 'a';
    bytes[20] = 'b';
    bytes[21] = 'c';  // cut away below
    bytes[50] = 'a';
    bytes[51] = 'b';
    bytes[52] = 'c';  // cut away below
    ASSERT_NO_FATAL_FAILURE(Open(bytes));
    int nCalls = 0;
    const SearchResult result = Find(
        bytes.size(), MarkupBytes("abc"),
        [&](FileOffset nScanned, FileOffset) {
            if (++nCalls == 3) {
                EXPECT_EQ(nScanned, 16u);
                // Through a descriptor of its own, as another program would.
                const int fd = ::open(m_path.c_str(), O_WRONLY);
                EXPECT_EQ(::ftruncate(fd, 21), 0);
                ::close(fd);
            }
            return true;
        },
        8);
    EXPECT_EQ(result.status, SearchStatus::NotFound) << "found at " << result.nOffset;
}

// Reading this process's memory where nothing is mapped fails with EIO: a real read error.
TEST(ModelByteSearchReadError, StopsTheScanAndSaysWhy) {
    ByteFile file;
    ASSERT_NE(file.Open("/proc/self/mem"), ByteFile::OpenResult::Failed);
    const ChangeList changes(file);
    const Bytes pattern = MarkupBytes("abc");
    const SearchRequest request{0, pattern.data(), pattern.size(), kExact};
    const SearchResult result = FindBytes(file, 1 << 20, changes, request);
    EXPECT_EQ(result.status, SearchStatus::ReadFailed);
    EXPECT_EQ(result.nError, EIO);
}

TEST_F(ModelByteSearchFile, PatternLongerThanTheProductionBlock) {
    Bytes bytes = PatternBytes(3 * SEARCH_BLOCK_SIZE, 5, 0);
    ASSERT_NO_FATAL_FAILURE(Open(bytes));
    const std::size_t nAt = SEARCH_BLOCK_SIZE / 2 + 3;
    const Bytes pattern(bytes.begin() + nAt, bytes.begin() + nAt + SEARCH_BLOCK_SIZE + 100);
    const SearchRequest request{1, pattern.data(), pattern.size(), kExact};
    const SearchResult result = FindBytes(m_file, bytes.size(), m_changes, request);
    ASSERT_EQ(result.status, SearchStatus::Found);
    EXPECT_EQ(result.nOffset, nAt);
}

}  // namespace
