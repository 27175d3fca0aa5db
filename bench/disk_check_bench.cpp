// What it costs to know the open file is still the file on disk: done before every Save and
// Truncate, and on every activation, so it has to stay in microseconds whatever the file's size.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "model/byte_file.h"

namespace {

void BM_CheckOnDisk(benchmark::State& state) {
    char szPath[] = "/tmp/octopad-check-XXXXXX";
    const int fd = ::mkstemp(szPath);
    // A sparse 10 GiB file: the check must not depend on the length.
    if (fd < 0 || ::ftruncate(fd, 10LL << 30) != 0) {
        state.SkipWithError("cannot make the benchmark file");
        return;
    }
    ::close(fd);
    ByteFile file;
    if (file.Open(szPath) == ByteFile::OpenResult::Failed) {
        state.SkipWithError("cannot open the benchmark file");
    } else {
        for (auto _ : state)
            benchmark::DoNotOptimize(file.CheckOnDisk());
    }
    file.Close();
    ::unlink(szPath);
}
BENCHMARK(BM_CheckOnDisk)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
