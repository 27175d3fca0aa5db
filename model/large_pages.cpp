/*
 * Hands out big blocks aligned to and sized in 2 MiB large pages and asks the kernel to back them
 * with large pages. Smaller requests come straight from malloc.
 */
#include "model/large_pages.h"

#include <sys/mman.h>

#include <cstdlib>

namespace {

constexpr std::uintptr_t kLargePage = 2 * 1024 * 1024;

// Blocks below this are not worth a large page of alignment.
constexpr std::size_t kLargeBlock = 4 * kLargePage;

}  // namespace

void AdviseLargePages(void* p, std::size_t len) noexcept {
    const auto start = reinterpret_cast<std::uintptr_t>(p);
    // The start is rounded up and the end rounded down to large-page boundaries, so only whole
    // pages inside the range are advised; a range that covers none gets no call.
    const std::uintptr_t first = (start + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t last = (start + len) & ~(kLargePage - 1);
    if (last > first) {
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    }
}

std::uint8_t* AllocateBlock(std::size_t len) noexcept {
    if (len < kLargeBlock) {
        return static_cast<std::uint8_t*>(std::malloc(len));
    }
    // The size is rounded up to a whole number of large pages, as aligned_alloc expects a size
    // that is a multiple of the alignment.
    const std::size_t rounded = (len + kLargePage - 1) & ~(kLargePage - 1);
    void* const block = std::aligned_alloc(kLargePage, rounded);
    if (block != nullptr) {
        AdviseLargePages(block, rounded);
    }
    return static_cast<std::uint8_t*>(block);
}
