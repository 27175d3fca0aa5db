// How fast the byte-pattern scanner goes through a 1 GiB file that is already in the page cache:
// a text pattern with letter case ignored, an exact byte pattern, the text pattern again under
// a million pending changes, and the plain read loop that bounds them all. The file and the
// planted patterns come from run_search_bench.sh through the environment:
//   OCTOPAD_SEARCH_FILE   the file
//   OCTOPAD_SEARCH_TEXT   the text pattern, found with letter case ignored
//   OCTOPAD_SEARCH_HEX    the exact pattern as hexadecimal digits
//   OCTOPAD_SEARCH_BLOCK  optional: bytes read at a time instead of the program's own block
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/byte_file.h"
#include "model/byte_search.h"
#include "model/change_list.h"

namespace {

constexpr std::size_t kChangeCount = 1'000'000;
constexpr std::size_t kReadLoopBlock = 1u << 20;

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::vector<std::uint8_t> HexBytes(const std::string& digits) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

std::size_t BlockSize() {
    const std::string block = Env("OCTOPAD_SEARCH_BLOCK");
    return block.empty() ? SEARCH_BLOCK_SIZE : std::stoul(block);
}

// Scans the whole file for pattern each iteration; the pattern is planted near the end, so a
// scan that stops early or finds nothing is reported as an error rather than as a speed.
void RunSearch(benchmark::State& state, const std::vector<std::uint8_t>& pattern, SearchCase eCase,
               std::size_t nChanges) {
    ByteFile file;
    if (pattern.empty() || file.Open(Env("OCTOPAD_SEARCH_FILE")) == ByteFile::OpenResult::Failed) {
        state.SkipWithError("set OCTOPAD_SEARCH_FILE, _TEXT and _HEX (run_search_bench.sh does)");
        return;
    }
    const FileOffset nSize = file.Size();
    ChangeList changes(file);
    // Spread over all but the last MiB, where the patterns are planted.
    std::mt19937_64 engine(3);
    const FileOffset nStride = (nSize - (1u << 20)) / (nChanges + 1);
    for (std::size_t i = 0; i < nChanges; ++i) {
        changes.SetByte(nStride * (i + 1), static_cast<std::uint8_t>(engine()));
    }
    const SearchRequest request{0, pattern.data(), pattern.size(), eCase};
    const std::size_t nBlock = BlockSize();
    for (auto _ : state) {
        const SearchResult result = FindBytesInBlocks(file, nSize, changes, request, {}, nBlock);
        if (result.status != SearchStatus::Found || result.nOffset < nSize / 2) {
            state.SkipWithError("the planted pattern was not found near the end");
            return;
        }
        benchmark::DoNotOptimize(result.nOffset);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * nSize));
}

std::vector<std::uint8_t> TextPattern() {
    const std::string text = Env("OCTOPAD_SEARCH_TEXT");
    return {text.begin(), text.end()};
}

void BM_FindText(benchmark::State& state) {
    RunSearch(state, TextPattern(), SearchCase::IgnoreAsciiCase, 0);
}

void BM_FindHex(benchmark::State& state) {
    RunSearch(state, HexBytes(Env("OCTOPAD_SEARCH_HEX")), SearchCase::Exact, 0);
}

void BM_FindTextMillionChanges(benchmark::State& state) {
    RunSearch(state, TextPattern(), SearchCase::IgnoreAsciiCase, kChangeCount);
}

// The floor every scan stands on: positioned reads of 1 MiB through the whole file, nothing
// else.
void BM_PreadLoop(benchmark::State& state) {
    const int fd = ::open(Env("OCTOPAD_SEARCH_FILE").c_str(), O_RDONLY);
    if (fd < 0) {
        state.SkipWithError("set OCTOPAD_SEARCH_FILE (run_search_bench.sh does)");
        return;
    }
    const std::unique_ptr<std::uint8_t[]> buffer(new std::uint8_t[kReadLoopBlock]);
    std::int64_t total = 0;
    for (auto _ : state) {
        off_t offset = 0;
        for (ssize_t n; (n = ::pread(fd, buffer.get(), kReadLoopBlock, offset)) > 0;) {
            offset += n;
        }
        benchmark::DoNotOptimize(buffer.get());
        total += offset;
    }
    ::close(fd);
    state.SetBytesProcessed(total);
}

}  // namespace

BENCHMARK(BM_FindText)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_FindHex)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_FindTextMillionChanges)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
BENCHMARK(BM_PreadLoop)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
