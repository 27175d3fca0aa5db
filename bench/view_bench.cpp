// Opening a file and painting a full view must cost the same for a tiny file and a huge one,
// and memory must not grow with the file: the view only ever reads what it shows.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_child.h"
#include "platform/app.h"
#include "platform/frame.h"
#include "platform/headless/headless_backend.h"
#include "res/resource.h"
#include "view/byte_view.h"
#include "view/view_font.h"

namespace {

struct BenchFilesOfView {
    std::filesystem::path dir;
    std::string small;
    std::string huge;
    BenchFilesOfView() {
        char pattern[] = "/tmp/octopad-view-bench-XXXXXX";
        dir = mkdtemp(pattern);
        small = (dir / "small").string();
        huge = (dir / "huge").string();
        std::ofstream(small, std::ios::binary) << std::string(1024, 'x');
        const int fd = ::open(huge.c_str(), O_CREAT | O_WRONLY, 0644);
        if (fd < 0 || ftruncate(fd, static_cast<off_t>(64ULL << 30)) != 0)
            std::abort();
        ::close(fd);
    }
    ~BenchFilesOfView() { std::filesystem::remove_all(dir); }
};

const BenchFilesOfView& Files() {
    static const BenchFilesOfView files;
    return files;
}

// Resident memory now, in KiB.
long ResidentKiB() {
    long pages = 0, resident = 0;
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (f == nullptr)
        return -1;
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
        resident = -1;
    std::fclose(f);
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void OpenAndPaint(benchmark::State& state, const std::string& path) {
    HeadlessBackend backend;
    CWinApp app(backend);
    CreateViewFont();
    CMDIFrameWnd frame;
    app.m_pMainWnd = &frame;
    frame.LoadFrame(IDR_MAINFRAME);
    const long before = ResidentKiB();
    for (auto _ : state) {
        auto* pChild = static_cast<BenchChild*>(
            frame.CreateNewChild([] { return std::make_unique<BenchChild>(); }, IDR_BYTEFRAME));
        // A maximised view on a large screen: 120 columns of hex rows, 60 rows.
        backend.ResizeView(pChild->m_wndView, 1200, 60 * HeadlessBackend::kCharHeight);
        if (!pChild->m_wndView.OpenFile(path))
            state.SkipWithError("open failed");
        pChild->m_wndView.m_nCaret = pChild->m_wndView.m_nFileSize - 1;
        pChild->m_wndView.EnsureVisible(pChild->m_wndView.m_nCaret);  // the end of the file
        backend.PaintAll();
        benchmark::DoNotOptimize(backend.GetSurface(pChild->m_wndView).At(0, 0).ch);
        pChild->DestroyWindow();
        backend.RunPending();
    }
    state.counters["rss_growth_KiB"] = static_cast<double>(ResidentKiB() - before);
    state.counters["rss_KiB"] = static_cast<double>(ResidentKiB());
    frame.DestroyWindow();
    DeleteViewFont();
}

void BM_OpenAndPaint_1KiB(benchmark::State& state) {
    OpenAndPaint(state, Files().small);
}
void BM_OpenAndPaint_64GiBSparse(benchmark::State& state) {
    OpenAndPaint(state, Files().huge);
}

BENCHMARK(BM_OpenAndPaint_1KiB)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_OpenAndPaint_64GiBSparse)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
