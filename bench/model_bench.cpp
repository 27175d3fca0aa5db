// What the document model costs at the sizes users bring: a million scattered changes to a 1 GiB
// disk image, and a 64 MiB block, each saved behind its journal and set beside the plainest way
// of doing the same work.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "bench_files.h"
#include "model/byte_file.h"
#include "model/change_list.h"
#include "model/journal_io.h"
#include "model/save_journal.h"

namespace {

constexpr std::size_t kWindow = 10240;

// Opens path for writing or stops the benchmark with a message.
bool OpenForWriting(benchmark::State& state, ByteFile& file, const std::string& path) {
    if (file.Open(path) != ByteFile::OpenResult::ReadWrite) {
        state.SkipWithError("cannot open the benchmark file");
        return false;
    }
    return true;
}

// Records every scattered change with a value that differs from one round to the next, so each
// save really has new bytes to write.
void RecordScattered(ChangeList& list, std::uint8_t round) {
    const auto& offsets = BenchFiles::Get().Offsets();
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        list.SetByte(offsets[i], static_cast<std::uint8_t>(i + round));
    }
}

void BM_RecordMillionChanges(benchmark::State& state) {
    ByteFile file;
    if (!OpenForWriting(state, file, BenchFiles::Get().ScatterFile())) {
        return;
    }
    std::optional<ChangeList> list;
    for (auto _ : state) {
        list.emplace(file);
        RecordScattered(*list, 0);
        benchmark::DoNotOptimize(list->RunCount());
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(
        static_cast<std::int64_t>(state.iterations() * BenchFiles::kChangeCount));
}
BENCHMARK(BM_RecordMillionChanges)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The list a window is drawn through: the million changes, built once.
const ChangeList& MillionChanges() {
    static ByteFile file;
    static ChangeList* list = [] {
        file.Open(BenchFiles::Get().ScatterFile());
        auto* made = new ChangeList(file);
        RecordScattered(*made, 0);
        return made;
    }();
    return *list;
}

std::vector<FileOffset> WindowStarts() {
    std::mt19937_64 engine(2);
    std::vector<FileOffset> starts(4096);
    for (auto& start : starts) {
        start = engine() % (BenchFiles::kFileSize - kWindow);
    }
    return starts;
}

void BM_OverlayWindow(benchmark::State& state) {
    const ChangeList& list = MillionChanges();
    const std::vector<FileOffset> starts = WindowStarts();
    std::vector<std::uint8_t> buffer(kWindow);
    std::size_t next = 0;
    for (auto _ : state) {
        list.Overlay(buffer.data(), starts[next++ % starts.size()], buffer.size());
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_OverlayWindow)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// What one repaint of a window costs: the read from disk (cached) plus the overlay.
void BM_ReadAndOverlayWindow(benchmark::State& state) {
    const ChangeList& list = MillionChanges();
    ByteFile file;
    if (!OpenForWriting(state, file, BenchFiles::Get().ScatterFile())) {
        return;
    }
    const std::vector<FileOffset> starts = WindowStarts();
    std::vector<std::uint8_t> buffer(kWindow);
    std::size_t next = 0;
    for (auto _ : state) {
        const FileOffset start = starts[next++ % starts.size()];
        benchmark::DoNotOptimize(file.ReadAt(start, buffer.data(), buffer.size()));
        list.Overlay(buffer.data(), start, buffer.size());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ReadAndOverlayWindow)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Opens path with flags as a plain descriptor or stops the benchmark with a message; -1 then.
int OpenPlain(benchmark::State& state, const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) {
        state.SkipWithError("cannot open the benchmark file");
    }
    return fd;
}

// A value no earlier round wrote, across the repetitions too, so each save has new bytes.
std::uint8_t NextRound() {
    static std::uint8_t round = 0;
    return ++round;
}

// Times write(list) on the changes record(list) makes to the file at path, recorded untimed.
template <typename Record, typename Write>
void TimeWrites(benchmark::State& state, const std::string& path, Record record, Write write) {
    ByteFile file;
    if (!OpenForWriting(state, file, path)) {
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        ChangeList list(file);
        record(list);
        state.ResumeTiming();
        if (!write(list)) {
            state.SkipWithError("the write failed");
            return;
        }
    }
}

void RecordMillion(ChangeList& list) {
    RecordScattered(list, NextRound());
}

void RecordBlock(ChangeList& list) {
    const BenchFiles& files = BenchFiles::Get();
    list.SetBytes(BenchFiles::kBlockOffset, files.Block().data(), files.Block().size());
}

bool Commit(ChangeList& list) {
    return list.Commit().ok;
}

// A save as the program makes it: the journal written and synced, then the runs, then the sync.
bool Save(ChangeList& list) {
    return SaveWithJournal(list, BenchFiles::Get().JournalFolder()).ok;
}

void BM_CommitMillionChanges(benchmark::State& state) {
    TimeWrites(state, BenchFiles::Get().ScatterFile(), RecordMillion, Commit);
}

void BM_SaveMillionChanges(benchmark::State& state) {
    TimeWrites(state, BenchFiles::Get().ScatterFile(), RecordMillion, Save);
}

void BM_CommitBlock64MiB(benchmark::State& state) {
    TimeWrites(state, BenchFiles::Get().BlockFile(), RecordBlock, Commit);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * BenchFiles::kBlockSize));
}

void BM_SaveBlock64MiB(benchmark::State& state) {
    TimeWrites(state, BenchFiles::Get().BlockFile(), RecordBlock, Save);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * BenchFiles::kBlockSize));
}

// The same one-byte positioned writes in ascending order and one sync, with nothing around them.
void BM_PlainPwriteLoop(benchmark::State& state) {
    const auto& sorted = BenchFiles::Get().SortedOffsets();
    const int fd = OpenPlain(state, BenchFiles::Get().ScatterFile(), O_RDWR);
    if (fd < 0) {
        return;
    }
    for (auto _ : state) {
        const std::uint8_t round = NextRound();
        bool ok = true;
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            const auto value = static_cast<std::uint8_t>(i + round);
            ok &= ::pwrite(fd, &value, 1, static_cast<off_t>(sorted[i])) == 1;
        }
        if (!ok || ::fsync(fd) != 0) {
            state.SkipWithError("plain write failed");
            break;
        }
    }
    ::close(fd);
}

// The same 64 MiB written from memory at the same place with one positioned write and a sync.
void BM_PwriteBlock64MiB(benchmark::State& state) {
    const BenchFiles& files = BenchFiles::Get();
    const int fd = OpenPlain(state, files.BlockFile(), O_RDWR);
    if (fd < 0) {
        return;
    }
    for (auto _ : state) {
        const ssize_t n = ::pwrite(fd, files.Block().data(), files.Block().size(),
                                   static_cast<off_t>(BenchFiles::kBlockOffset));
        if (n != static_cast<ssize_t>(files.Block().size()) || ::fsync(fd) != 0) {
            state.SkipWithError("plain write failed");
            break;
        }
    }
    ::close(fd);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * BenchFiles::kBlockSize));
}

// What a save asks of the system to know which file it writes: the descriptor's identity, the
// path it now has, and the path's own identity to compare with.
void BM_IdentityCheck(benchmark::State& state) {
    const BenchFiles& files = BenchFiles::Get();
    const int fd = OpenPlain(state, files.ScatterFile(), O_RDONLY);
    if (fd < 0) {
        return;
    }
    for (auto _ : state) {
        struct stat opened {};
        struct stat named {};
        const bool same = ::fstat(fd, &opened) == 0 &&
                          ::stat(files.ScatterFile().c_str(), &named) == 0 &&
                          opened.st_dev == named.st_dev && opened.st_ino == named.st_ino &&
                          opened.st_size == named.st_size;
        benchmark::DoNotOptimize(same);
        benchmark::DoNotOptimize(journal::PathOfDescriptor(fd));
    }
    ::close(fd);
}
BENCHMARK(BM_IdentityCheck)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// Saves run one iteration per repetition: each one rewrites the whole set and syncs it.
void SaveSettings(benchmark::internal::Benchmark* bench) {
    bench->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime()->Unit(
        benchmark::kMillisecond);
}

// The plain writes go first: a journalled save hands the removal of its journal to a thread of
// its own, and the blocks that frees must not be given back while a plain write is timed.
BENCHMARK(BM_PlainPwriteLoop)->Apply(SaveSettings);
BENCHMARK(BM_CommitMillionChanges)->Apply(SaveSettings);
BENCHMARK(BM_SaveMillionChanges)->Apply(SaveSettings);
BENCHMARK(BM_PwriteBlock64MiB)->Apply(SaveSettings);
BENCHMARK(BM_CommitBlock64MiB)->Apply(SaveSettings);
BENCHMARK(BM_SaveBlock64MiB)->Apply(SaveSettings);

}  // namespace
