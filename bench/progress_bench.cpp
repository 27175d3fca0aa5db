// What long work pays for reporting its progress: a step that shows nothing and lets no events
// through must cost next to nothing, since a search calls it for every block it reads.
#include <benchmark/benchmark.h>

#include "platform/app.h"
#include "platform/headless/headless_backend.h"
#include "platform/progress.h"

namespace {

void BM_ProgressStep(benchmark::State& state) {
    HeadlessBackend backend;
    CWinApp app(backend);
    CProgressScope scope("Searching");
    std::uint64_t nDone = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(scope.Step(++nDone, ~0ULL));
}
BENCHMARK(BM_ProgressStep)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
