/*
 * Tests PatternScanner by comparing Find with PlainFind, a byte-by-byte search, over random
 * buffers and patterns, with and without case folding, once for each kernel that AvailableKernels
 * reports. A fixed seed makes every round reproducible, and failures name the kernel through
 * KernelName and the round, size and pattern length. A separate test checks that an empty pattern
 * finds nothing with any kernel.
 */
#include "model/pattern_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Kernel = PatternScanner::Kernel;

std::string KernelName(Kernel eKernel) {
    switch (eKernel) {
        case Kernel::Portable:
            return "Portable";
        case Kernel::Sse2:
            return "Sse2";
        case Kernel::Avx2:
            return "Avx2";
        case Kernel::Avx512:
            return "Avx512";
    }
    return "Unknown";
}

// Returns the first offset where the pattern matches, or NOT_FOUND; folding maps only A to Z onto
// lowercase, so bytes such as 0xC4 and 0xE4 compare exactly.
std::size_t PlainFind(const Bytes& data, const Bytes& pattern, bool bFold) {
    const auto fold = [&](std::uint8_t byte) {
        return bFold && byte >= 'A' && byte <= 'Z' ? byte + 32 : byte;
    };
    for (std::size_t p = 0; p + pattern.size() <= data.size(); ++p) {
        if (std::equal(pattern.begin(), pattern.end(), data.begin() + p,
                       [&](auto a, auto b) { return fold(a) == fold(b); })) {
            return p;
        }
    }
    return PatternScanner::NOT_FOUND;
}

// Each kernel the machine has is checked against a plain search over buffers of every length
// around its vector steps; the buffer is a vector of exactly its size, so a load past its end
// shows in the sanitizer build.
class ModelPatternScan : public ::testing::TestWithParam<Kernel> {};

TEST_P(ModelPatternScan, AgreesWithPlainSearch) {
    // Besides letter pairs 0x20 apart, '@' and '`' and 0xC4 and 0xE4 are also 0x20 apart but must
    // not fold, and 0x00 checks a zero byte.
    constexpr std::uint8_t kAlphabet[] = {'a', 'A', 'z', 'Z', '@', '`', 0x00, 0xC4, 0xE4};
    std::mt19937_64 engine(77);
    const auto draw = [&] { return kAlphabet[engine() % sizeof kAlphabet]; };
    for (int round = 0; round < 3000; ++round) {
        Bytes data(engine() % 300);
        std::generate(data.begin(), data.end(), draw);
        // Patterns are 1 to 4 bytes long, or up to 70 one time in four, and never empty.
        Bytes pattern(1 + engine() % (engine() % 4 == 0 ? 70 : 4));
        // Often the buffer's own bytes, at its very end or anywhere, so that matches are common.
        const bool bFromData = pattern.size() <= data.size() && engine() % 4 != 0;
        // The pattern is copied either from the buffer's last bytes or from a random place in it.
        const std::size_t from =
            bFromData ? (engine() % 2 == 0 ? data.size() - pattern.size()
                                           : engine() % (data.size() - pattern.size() + 1))
                      : 0;
        for (std::size_t k = 0; k < pattern.size(); ++k) {
            pattern[k] = bFromData ? data[from + k] : draw();
        }
        const bool bFold = engine() % 2 == 0;
        if (bFold) {
            for (std::uint8_t& byte : pattern) {
                // Flipping 0x20 swaps the case of letters only, so a copied pattern then matches
                // only when folding.
                if ((byte == 'a' || byte == 'A' || byte == 'z' || byte == 'Z') && engine() % 2) {
                    byte ^= 0x20;
                }
            }
        }
        const PatternScanner scanner(pattern.data(), pattern.size(), bFold, GetParam());
        ASSERT_EQ(scanner.Find(data.data(), data.size()), PlainFind(data, pattern, bFold))
            << "round " << round << " size " << data.size() << " length " << pattern.size();
    }
}

INSTANTIATE_TEST_SUITE_P(Kernels, ModelPatternScan,
                         ::testing::ValuesIn(PatternScanner::AvailableKernels()),
                         [](const ::testing::TestParamInfo<Kernel>& row) {
                             return KernelName(row.param);
                         });

TEST(ModelPatternScanEmpty, MatchesNowhere) {
    const Bytes data(100, 'a');
    for (const Kernel eKernel : PatternScanner::AvailableKernels()) {
        // An empty pattern must give NOT_FOUND from every kernel.
        const PatternScanner scanner(nullptr, 0, true, eKernel);
        EXPECT_EQ(scanner.Find(data.data(), data.size()), PatternScanner::NOT_FOUND)
            << KernelName(eKernel);
    }
}

}  // namespace
