#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Finds a byte pattern in one buffer held in memory. Each position is first tested on two
// probe bytes of the pattern, many positions at once with vector instructions, and only the
// positions that pass both are compared in full; the probes are the pattern bytes least likely to
// be common in files, so on most data hardly any position reaches the full comparison.
class PatternScanner {
  public:
    // The instruction sets a scan can use; tests run each one the machine has.
    enum class Kernel { Portable, Sse2, Avx2, Avx512 };

    static constexpr std::size_t NOT_FOUND = static_cast<std::size_t>(-1);

    // Prepares a scan for the nLength bytes at pPattern, folding 'A'..'Z' onto 'a'..'z' on both
    // sides when bFoldAscii is set, with the fastest kernel the machine has; an empty pattern
    // matches nowhere.
    PatternScanner(const std::uint8_t* pPattern, std::size_t nLength, bool bFoldAscii);

    // The same with a chosen kernel, which must be among AvailableKernels().
    PatternScanner(const std::uint8_t* pPattern, std::size_t nLength, bool bFoldAscii,
                   Kernel eKernel);

    // The kernels this machine can run, the fastest last.
    static std::vector<Kernel> AvailableKernels();

    // The pattern length.
    std::size_t Length() const { return m_pattern.size(); }

    // The first position p with p + Length() <= nSize at which the pattern matches pData, or
    // NOT_FOUND; no byte at or past pData + nSize is read.
    std::size_t Find(const std::uint8_t* pData, std::size_t nSize) const;

    // One probe: a position passes when (byte | nFold) == nValue at nOffset from it.
    struct Probe {
        std::size_t nOffset;
        std::uint8_t nValue;
        std::uint8_t nFold;
    };

  private:
    using NextStep = std::size_t (*)(const std::uint8_t* pA, const std::uint8_t* pB,
                                     std::size_t nFrom, std::size_t nEnd, Probe a, Probe b,
                                     std::uint64_t* pMask);

    bool MatchesAt(const std::uint8_t* pData) const;
    // The first position in [nFirst, nEnd) where the pattern matches, one position at a time.
    std::size_t FindPortable(const std::uint8_t* pData, std::size_t nFirst, std::size_t nEnd) const;

    std::vector<std::uint8_t> m_pattern;  // folded when m_bFold
    bool m_bFold;
    NextStep m_pNextStep;  // the kernel's step function; null for the portable loop
    Probe m_probeA{};
    Probe m_probeB{};
};
