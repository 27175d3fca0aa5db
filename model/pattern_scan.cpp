#include "model/pattern_scan.h"

#include <cstring>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

// The wider kernel is compiled for its instruction set alone and chosen when the processor
// says it has it, so one build runs everywhere.
#if defined(__x86_64__) && defined(__GNUC__)
#define OCTOPAD_HAVE_AVX2_KERNEL 1
#endif

namespace {

using Probe = PatternScanner::Probe;

std::uint8_t FoldAscii(std::uint8_t byte) {
    return byte >= 'A' && byte <= 'Z' ? static_cast<std::uint8_t>(byte + ('a' - 'A')) : byte;
}

// A rough rank of how common a byte is in files people search: zero and all-ones fill disk
// images, text is mostly spaces, lower-case letters and digits. A folded letter stands for two
// bytes, so it counts double.
int Commonness(std::uint8_t byte, bool bFold) {
    int rank = 1;
    if (byte == 0x00) {
        rank = 64;
    } else if (byte == 0xFF) {
        rank = 32;
    } else if (byte == ' ' || byte == '\n' || byte == '\r' || byte == '\t') {
        rank = 16;
    } else if ((byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9')) {
        rank = 8;
    } else if (byte >= 'A' && byte <= 'Z') {
        rank = 4;
    }
    const bool bLetter = (byte | 0x20) >= 'a' && (byte | 0x20) <= 'z';
    return bFold && bLetter ? rank * 2 : rank;
}

Probe MakeProbe(const std::vector<std::uint8_t>& pattern, std::size_t nOffset, bool bFold) {
    const std::uint8_t value = pattern[nOffset];
    const bool bLetter = value >= 'a' && value <= 'z';
    return {nOffset, value, static_cast<std::uint8_t>(bFold && bLetter ? 0x20 : 0)};
}

bool Passes(const std::uint8_t* pAt, const Probe& probe) {
    return (pAt[probe.nOffset] | probe.nFold) == probe.nValue;
}

// Calls verify for each set bit of mask, lowest first, as position base + bit; returns the first
// position verify accepts, or NOT_FOUND.
template <typename Verify>
std::size_t FirstVerified(std::uint64_t mask, std::size_t base, const Verify& verify) {
    while (mask != 0) {
        const std::size_t position = base + static_cast<std::size_t>(__builtin_ctzll(mask));
        if (verify(position)) {
            return position;
        }
        mask &= mask - 1;
    }
    return PatternScanner::NOT_FOUND;
}

#if defined(__SSE2__)
// Tests 32 positions per step with two 16-byte halves; returns the first verified position in
// [first, last], or NOT_FOUND, or sets *pNext to where the whole steps ended.
template <bool kFold, typename Verify>
std::size_t ScanSse2(const std::uint8_t* pData, std::size_t first, std::size_t last, const Probe& a,
                     const Probe& b, const Verify& verify, std::size_t* pNext) {
    const __m128i valueA = _mm_set1_epi8(static_cast<char>(a.nValue));
    const __m128i foldA = _mm_set1_epi8(static_cast<char>(a.nFold));
    const __m128i valueB = _mm_set1_epi8(static_cast<char>(b.nValue));
    const __m128i foldB = _mm_set1_epi8(static_cast<char>(b.nFold));
    const auto test = [&](const std::uint8_t* pAt, const Probe& probe, __m128i value,
                          __m128i fold) {
        __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pAt + probe.nOffset));
        if constexpr (kFold) {
            bytes = _mm_or_si128(bytes, fold);
        }
        return _mm_cmpeq_epi8(bytes, value);
    };
    std::size_t i = first;
    for (; i <= last && last - i >= 31; i += 32) {
        const std::uint8_t* pAt = pData + i;
        const __m128i low = _mm_and_si128(test(pAt, a, valueA, foldA), test(pAt, b, valueB, foldB));
        const __m128i high =
            _mm_and_si128(test(pAt + 16, a, valueA, foldA), test(pAt + 16, b, valueB, foldB));
        const std::uint32_t mask = static_cast<std::uint32_t>(_mm_movemask_epi8(low)) |
                                   static_cast<std::uint32_t>(_mm_movemask_epi8(high)) << 16;
        if (mask != 0) {
            const std::size_t found = FirstVerified(mask, i, verify);
            if (found != PatternScanner::NOT_FOUND) {
                return found;
            }
        }
    }
    *pNext = i;
    return PatternScanner::NOT_FOUND;
}
#endif

#if defined(OCTOPAD_HAVE_AVX2_KERNEL)
// As ScanSse2, 64 positions per step with two 32-byte halves.
template <bool kFold, typename Verify>
__attribute__((target("avx2"))) std::size_t ScanAvx2(const std::uint8_t* pData, std::size_t first,
                                                     std::size_t last, const Probe& a,
                                                     const Probe& b, const Verify& verify,
                                                     std::size_t* pNext) {
    const __m256i valueA = _mm256_set1_epi8(static_cast<char>(a.nValue));
    const __m256i foldA = _mm256_set1_epi8(static_cast<char>(a.nFold));
    const __m256i valueB = _mm256_set1_epi8(static_cast<char>(b.nValue));
    const __m256i foldB = _mm256_set1_epi8(static_cast<char>(b.nFold));
    const auto test = [&](const std::uint8_t* pAt, const Probe& probe, __m256i value, __m256i fold)
        __attribute__((target("avx2"))) {
        __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pAt + probe.nOffset));
        if constexpr (kFold) {
            bytes = _mm256_or_si256(bytes, fold);
        }
        return _mm256_cmpeq_epi8(bytes, value);
    };
    std::size_t i = first;
    for (; i <= last && last - i >= 63; i += 64) {
        const std::uint8_t* pAt = pData + i;
        const __m256i low =
            _mm256_and_si256(test(pAt, a, valueA, foldA), test(pAt, b, valueB, foldB));
        const __m256i high =
            _mm256_and_si256(test(pAt + 32, a, valueA, foldA), test(pAt + 32, b, valueB, foldB));
        if (!_mm256_testz_si256(_mm256_or_si256(low, high), _mm256_or_si256(low, high))) {
            const std::uint64_t mask =
                static_cast<std::uint32_t>(_mm256_movemask_epi8(low)) |
                static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(high)))
                    << 32;
            const std::size_t found = FirstVerified(mask, i, verify);
            if (found != PatternScanner::NOT_FOUND) {
                return found;
            }
        }
    }
    *pNext = i;
    return PatternScanner::NOT_FOUND;
}

bool MachineHasAvx2() {
    static const bool bHas = __builtin_cpu_supports("avx2");
    return bHas;
}
#endif

}  // namespace

PatternScanner::PatternScanner(const std::uint8_t* pPattern, std::size_t nLength, bool bFoldAscii)
    : PatternScanner(pPattern, nLength, bFoldAscii, AvailableKernels().back()) {}

PatternScanner::PatternScanner(const std::uint8_t* pPattern, std::size_t nLength, bool bFoldAscii,
                               Kernel eKernel)
    : m_pattern(pPattern, pPattern + nLength), m_bFold(bFoldAscii), m_eKernel(eKernel) {
    if (m_bFold) {
        for (std::uint8_t& byte : m_pattern) {
            byte = FoldAscii(byte);
        }
    }
    // The rarest byte, the first of equals, and the rarest of the others, the last of equals, so
    // that a pattern of bytes alike in rank is probed at both ends.
    std::size_t rarest = 0;
    for (std::size_t k = 1; k < nLength; ++k) {
        if (Commonness(m_pattern[k], m_bFold) < Commonness(m_pattern[rarest], m_bFold)) {
            rarest = k;
        }
    }
    std::size_t second = rarest;
    for (std::size_t k = nLength; k-- > 0;) {
        if (k != rarest && (second == rarest || Commonness(m_pattern[k], m_bFold) <
                                                    Commonness(m_pattern[second], m_bFold))) {
            second = k;
        }
    }
    m_probeA = MakeProbe(m_pattern, rarest, m_bFold);
    m_probeB = MakeProbe(m_pattern, second, m_bFold);
}

std::vector<PatternScanner::Kernel> PatternScanner::AvailableKernels() {
    std::vector<Kernel> kernels{Kernel::Portable};
#if defined(__SSE2__)
    kernels.push_back(Kernel::Sse2);
#endif
#if defined(OCTOPAD_HAVE_AVX2_KERNEL)
    if (MachineHasAvx2()) {
        kernels.push_back(Kernel::Avx2);
    }
#endif
    return kernels;
}

bool PatternScanner::MatchesAt(const std::uint8_t* pData) const {
    if (!m_bFold) {
        return std::memcmp(pData, m_pattern.data(), m_pattern.size()) == 0;
    }
    for (std::size_t k = 0; k < m_pattern.size(); ++k) {
        if (FoldAscii(pData[k]) != m_pattern[k]) {
            return false;
        }
    }
    return true;
}

std::size_t PatternScanner::FindPortable(const std::uint8_t* pData, std::size_t nFirst,
                                         std::size_t nLast) const {
    for (std::size_t i = nFirst; i <= nLast; ++i) {
        const std::uint8_t* pAt = pData + i;
        if (Passes(pAt, m_probeA) && Passes(pAt, m_probeB) && MatchesAt(pAt)) {
            return i;
        }
    }
    return NOT_FOUND;
}

std::size_t PatternScanner::Find(const std::uint8_t* pData, std::size_t nSize) const {
    if (nSize < m_pattern.size()) {
        return NOT_FOUND;
    }
    const std::size_t last = nSize - m_pattern.size();
    const auto verify = [&](std::size_t position) { return MatchesAt(pData + position); };
    // The vector kernels take whole steps while every load of the step stays inside the buffer
    // (a position never probes past its own last byte) and leave the rest to the portable loop.
    std::size_t next = 0;
    std::size_t found = NOT_FOUND;
    switch (m_eKernel) {
        case Kernel::Portable:
            break;
        case Kernel::Sse2:
#if defined(__SSE2__)
            found = m_bFold ? ScanSse2<true>(pData, 0, last, m_probeA, m_probeB, verify, &next)
                            : ScanSse2<false>(pData, 0, last, m_probeA, m_probeB, verify, &next);
#endif
            break;
        case Kernel::Avx2:
#if defined(OCTOPAD_HAVE_AVX2_KERNEL)
            found = m_bFold ? ScanAvx2<true>(pData, 0, last, m_probeA, m_probeB, verify, &next)
                            : ScanAvx2<false>(pData, 0, last, m_probeA, m_probeB, verify, &next);
#endif
            break;
    }
    if (found != NOT_FOUND) {
        return found;
    }
    return FindPortable(pData, next, last);
}
