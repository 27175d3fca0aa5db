// Copy and Paste of 64 MiB, each beside the plainest way of moving the same bytes: Copy through
// the view onto the (headless) clipboard against one pread, Paste over a file (recording the
// pending changes and the undo record) against one pwrite.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_child.h"
#include "platform/app.h"
#include "platform/frame.h"
#include "platform/headless/headless_backend.h"
#include "res/resource.h"
#include "view/byte_view.h"
#include "view/view_font.h"

namespace {

constexpr std::size_t kBytes = 64u << 20;

/// A 64 MiB file of varied bytes without a zero byte, so the clipboard text holds all of them
/// (the dearest case), written once and read from the page cache.
struct ClipboardBenchFile {
    std::filesystem::path dir;
    std::string path;
    std::vector<std::uint8_t> data;
    ClipboardBenchFile() : data(kBytes) {
        char pattern[] = "/tmp/octopad-clipboard-bench-XXXXXX";
        dir = mkdtemp(pattern);
        path = (dir / "data").string();
        std::uint32_t x = 12345;
        for (auto& b : data) {
            x = x * 1664525u + 1013904223u;
            b = static_cast<std::uint8_t>(1 + (x >> 24) % 255);
        }
        const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
        if (fd < 0 || ::pwrite(fd, data.data(), data.size(), 0) != static_cast<ssize_t>(kBytes))
            std::abort();
        ::close(fd);
    }
    ~ClipboardBenchFile() { std::filesystem::remove_all(dir); }
};

const ClipboardBenchFile& File() {
    static const ClipboardBenchFile file;
    return file;
}

/// The program on the headless backend with the bench file open in one view.
struct Program {
    HeadlessBackend backend;
    CWinApp app{backend};
    CMDIFrameWnd frame;
    BenchChild* pChild = nullptr;
    Program() {
        CreateViewFont();
        app.m_pMainWnd = &frame;
        frame.LoadFrame(IDR_MAINFRAME);
        pChild = static_cast<BenchChild*>(
            frame.CreateNewChild([] { return std::make_unique<BenchChild>(); }, IDR_BYTEFRAME));
        backend.ResizeView(pChild->m_wndView, 800, 40 * HeadlessBackend::kCharHeight);
        if (!pChild->m_wndView.OpenFile(File().path))
            std::abort();
    }
    ~Program() {
        pChild->DestroyWindow();
        backend.RunPending();
        frame.DestroyWindow();
        DeleteViewFont();
    }
    CByteView& View() { return pChild->m_wndView; }
};

void BM_CopyToClipboard64MiB(benchmark::State& state) {
    Program program;
    for (auto _ : state) {
        if (!program.View().CopyToClipboard(0, kBytes))
            state.SkipWithError("copy failed");
        benchmark::DoNotOptimize(program.backend.GetClipboardService().GetSetCount());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBytes));
}

// Into a buffer touched beforehand, so that the reference pays for the read alone.
void BM_Pread64MiB(benchmark::State& state) {
    const int fd = ::open(File().path.c_str(), O_RDONLY);
    std::vector<std::uint8_t> buffer(kBytes);
    for (auto _ : state) {
        if (::pread(fd, buffer.data(), kBytes, 0) != static_cast<ssize_t>(kBytes))
            state.SkipWithError("pread failed");
        benchmark::DoNotOptimize(buffer.data());
    }
    ::close(fd);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBytes));
}

void BM_PasteOverFile64MiB(benchmark::State& state) {
    Program program;
    std::vector<std::uint8_t> bytes(File().data.rbegin(), File().data.rend());
    for (auto _ : state) {
        state.PauseTiming();
        // Each round pastes over a file without pending changes or undo records.
        program.View().m_nCaret = 0;
        program.View().m_undo.Clear();
        program.View().m_pChanges = std::make_unique<ChangeList>(program.View().m_file);
        std::vector<std::uint8_t> paste = bytes;
        state.ResumeTiming();
        program.View().PasteBytes(std::move(paste));
        benchmark::DoNotOptimize(program.View().m_nCaret);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBytes));
}

void BM_Pwrite64MiB(benchmark::State& state) {
    const std::string path = (File().dir / "pwrite").string();
    const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY, 0644);
    for (auto _ : state) {
        if (::pwrite(fd, File().data.data(), kBytes, 0) != static_cast<ssize_t>(kBytes))
            state.SkipWithError("pwrite failed");
    }
    ::close(fd);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBytes));
}

#define OCTOPAD_CLIPBOARD_BENCH(fn)                                                                \
    BENCHMARK(fn)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime()->Unit( \
        benchmark::kMillisecond)
OCTOPAD_CLIPBOARD_BENCH(BM_CopyToClipboard64MiB);
OCTOPAD_CLIPBOARD_BENCH(BM_Pread64MiB);
OCTOPAD_CLIPBOARD_BENCH(BM_PasteOverFile64MiB);
OCTOPAD_CLIPBOARD_BENCH(BM_Pwrite64MiB);

}  // namespace
