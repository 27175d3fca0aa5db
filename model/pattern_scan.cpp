#include "model/pattern_scan.h"

#include <cstring>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

// The wider kernels are compiled for their own instruction sets and chosen when the processor
// says it has them, so one build runs everywhere.
#if defined(__x86_64__) && defined(__GNUC__) && defined(__SSE2__)
#define OCTOPAD_HAVE_WIDE_KERNELS 1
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

// The vector kernels test positions in steps of kStep. Each looks from position i for the first
// step whose positions pass both probes, sets *pMask to them (bit k for position step + k) and
// returns the step; when no whole step before nEnd has one, *pMask is 0 and the return is where
// the whole steps ended. pA and pB point at the probe bytes of position 0. Nothing is called
// inside the loop, so the probe values stay in registers.
constexpr std::size_t kStep = 64;

#if defined(__SSE2__)
template <bool kFold>
__m128i TestSse2(const std::uint8_t* pAt, __m128i value, __m128i fold) {
    __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pAt));
    if constexpr (kFold) {
        bytes = _mm_or_si128(bytes, fold);
    }
    return _mm_cmpeq_epi8(bytes, value);
}

template <bool kFold>
std::size_t NextStepSse2(const std::uint8_t* pA, const std::uint8_t* pB, std::size_t i,
                         std::size_t nEnd, Probe a, Probe b, std::uint64_t* pMask) {
    const __m128i valueA = _mm_set1_epi8(static_cast<char>(a.nValue));
    const __m128i foldA = _mm_set1_epi8(static_cast<char>(a.nFold));
    const __m128i valueB = _mm_set1_epi8(static_cast<char>(b.nValue));
    const __m128i foldB = _mm_set1_epi8(static_cast<char>(b.nFold));
    for (; i <= nEnd && nEnd - i >= kStep; i += kStep) {
        __m128i hits[4];
        for (std::size_t q = 0; q < 4; ++q) {
            hits[q] = _mm_and_si128(TestSse2<kFold>(pA + i + 16 * q, valueA, foldA),
                                    TestSse2<kFold>(pB + i + 16 * q, valueB, foldB));
        }
        const __m128i any =
            _mm_or_si128(_mm_or_si128(hits[0], hits[1]), _mm_or_si128(hits[2], hits[3]));
        if (_mm_movemask_epi8(any) != 0) {
            std::uint64_t mask = 0;
            for (std::size_t q = 0; q < 4; ++q) {
                mask |= static_cast<std::uint64_t>(
                            static_cast<std::uint32_t>(_mm_movemask_epi8(hits[q])))
                        << (16 * q);
            }
            *pMask = mask;
            return i;
        }
    }
    *pMask = 0;
    return i;
}
#endif

#if defined(OCTOPAD_HAVE_WIDE_KERNELS)
template <bool kFold>
__attribute__((target("avx2"))) __m256i TestAvx2(const std::uint8_t* pAt, __m256i value,
                                                 __m256i fold) {
    __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pAt));
    if constexpr (kFold) {
        bytes = _mm256_or_si256(bytes, fold);
    }
    return _mm256_cmpeq_epi8(bytes, value);
}

template <bool kFold>
__attribute__((target("avx2"))) std::size_t NextStepAvx2(const std::uint8_t* pA,
                                                         const std::uint8_t* pB, std::size_t i,
                                                         std::size_t nEnd, Probe a, Probe b,
                                                         std::uint64_t* pMask) {
    const __m256i valueA = _mm256_set1_epi8(static_cast<char>(a.nValue));
    const __m256i foldA = _mm256_set1_epi8(static_cast<char>(a.nFold));
    const __m256i valueB = _mm256_set1_epi8(static_cast<char>(b.nValue));
    const __m256i foldB = _mm256_set1_epi8(static_cast<char>(b.nFold));
    for (; i <= nEnd && nEnd - i >= kStep; i += kStep) {
        const __m256i low = _mm256_and_si256(TestAvx2<kFold>(pA + i, valueA, foldA),
                                             TestAvx2<kFold>(pB + i, valueB, foldB));
        const __m256i high = _mm256_and_si256(TestAvx2<kFold>(pA + i + 32, valueA, foldA),
                                              TestAvx2<kFold>(pB + i + 32, valueB, foldB));
        const __m256i any = _mm256_or_si256(low, high);
        if (!_mm256_testz_si256(any, any)) {
            *pMask =
                static_cast<std::uint32_t>(_mm256_movemask_epi8(low)) |
                static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(high)))
                    << 32;
            return i;
        }
    }
    *pMask = 0;
    return i;
}

// Two steps per turn of the loop, each one compare of 64 bytes straight into a mask.
template <bool kFold>
__attribute__((target("avx512f,avx512bw"))) __mmask64 TestAvx512(const std::uint8_t* pAt,
                                                                 __m512i value, __m512i fold) {
    __m512i bytes = _mm512_loadu_si512(pAt);
    if constexpr (kFold) {
        bytes = _mm512_or_si512(bytes, fold);
    }
    return _mm512_cmpeq_epi8_mask(bytes, value);
}

template <bool kFold>
__attribute__((target("avx512f,avx512bw"))) std::size_t NextStepAvx512(
    const std::uint8_t* pA, const std::uint8_t* pB, std::size_t i, std::size_t nEnd, Probe a,
    Probe b, std::uint64_t* pMask) {
    const __m512i valueA = _mm512_set1_epi8(static_cast<char>(a.nValue));
    const __m512i foldA = _mm512_set1_epi8(static_cast<char>(a.nFold));
    const __m512i valueB = _mm512_set1_epi8(static_cast<char>(b.nValue));
    const __m512i foldB = _mm512_set1_epi8(static_cast<char>(b.nFold));
    for (; i <= nEnd && nEnd - i >= 2 * kStep; i += 2 * kStep) {
        const __mmask64 first =
            TestAvx512<kFold>(pA + i, valueA, foldA) & TestAvx512<kFold>(pB + i, valueB, foldB);
        const __mmask64 second = TestAvx512<kFold>(pA + i + kStep, valueA, foldA) &
                                 TestAvx512<kFold>(pB + i + kStep, valueB, foldB);
        if ((first | second) != 0) {
            *pMask = first != 0 ? first : second;
            return first != 0 ? i : i + kStep;
        }
    }
    if (i <= nEnd && nEnd - i >= kStep) {
        const __mmask64 last =
            TestAvx512<kFold>(pA + i, valueA, foldA) & TestAvx512<kFold>(pB + i, valueB, foldB);
        *pMask = last;
        return last != 0 ? i : i + kStep;
    }
    *pMask = 0;
    return i;
}

bool MachineHasAvx2() {
    static const bool bHas = __builtin_cpu_supports("avx2");
    return bHas;
}

bool MachineHasAvx512() {
    static const bool bHas =
        __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
    return bHas;
}
#endif

using NextStepFn = std::size_t (*)(const std::uint8_t*, const std::uint8_t*, std::size_t,
                                   std::size_t, Probe, Probe, std::uint64_t*);

// The step function of eKernel, or null for the portable loop.
NextStepFn StepFunction(PatternScanner::Kernel eKernel, [[maybe_unused]] bool bFold) {
    switch (eKernel) {
        case PatternScanner::Kernel::Portable:
            return nullptr;
        case PatternScanner::Kernel::Sse2:
#if defined(__SSE2__)
            return bFold ? NextStepSse2<true> : NextStepSse2<false>;
#else
            return nullptr;
#endif
        case PatternScanner::Kernel::Avx2:
#if defined(OCTOPAD_HAVE_WIDE_KERNELS)
            return bFold ? NextStepAvx2<true> : NextStepAvx2<false>;
#else
            return nullptr;
#endif
        case PatternScanner::Kernel::Avx512:
#if defined(OCTOPAD_HAVE_WIDE_KERNELS)
            return bFold ? NextStepAvx512<true> : NextStepAvx512<false>;
#else
            return nullptr;
#endif
    }
    return nullptr;
}

}  // namespace

PatternScanner::PatternScanner(const std::uint8_t* pPattern, std::size_t nLength, bool bFoldAscii)
    : PatternScanner(pPattern, nLength, bFoldAscii, AvailableKernels().back()) {}

PatternScanner::PatternScanner(const std::uint8_t* pPattern, std::size_t nLength, bool bFoldAscii,
                               Kernel eKernel)
    : m_pattern(pPattern, pPattern + nLength),
      m_bFold(bFoldAscii),
      m_pNextStep(StepFunction(eKernel, bFoldAscii)) {
    if (m_pattern.empty()) {
        m_pNextStep = nullptr;
        return;
    }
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
#if defined(OCTOPAD_HAVE_WIDE_KERNELS)
    if (MachineHasAvx2()) {
        kernels.push_back(Kernel::Avx2);
    }
    if (MachineHasAvx512()) {
        kernels.push_back(Kernel::Avx512);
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
                                         std::size_t nEnd) const {
    for (std::size_t i = nFirst; i < nEnd; ++i) {
        const std::uint8_t* pAt = pData + i;
        if (Passes(pAt, m_probeA) && Passes(pAt, m_probeB) && MatchesAt(pAt)) {
            return i;
        }
    }
    return NOT_FOUND;
}

std::size_t PatternScanner::Find(const std::uint8_t* pData, std::size_t nSize) const {
    if (m_pattern.empty() || nSize < m_pattern.size()) {
        return NOT_FOUND;
    }
    // Position p may start a match while p + Length() <= nSize; a position never probes past
    // its own last byte, so whole steps of such positions keep every load inside the buffer.
    const std::size_t nEnd = nSize - m_pattern.size() + 1;
    std::size_t i = 0;
    if (m_pNextStep != nullptr) {
        const auto verify = [&](std::size_t position) { return MatchesAt(pData + position); };
        const std::uint8_t* pA = pData + m_probeA.nOffset;
        const std::uint8_t* pB = pData + m_probeB.nOffset;
        for (;;) {
            std::uint64_t mask = 0;
            i = m_pNextStep(pA, pB, i, nEnd, m_probeA, m_probeB, &mask);
            if (mask == 0) {
                break;
            }
            const std::size_t found = FirstVerified(mask, i, verify);
            if (found != NOT_FOUND) {
                return found;
            }
            i += kStep;
        }
    }
    return FindPortable(pData, i, nEnd);
}
