/*
 * Computes a 64-bit checksum over bytes fed in any number of pieces. Update() cuts the input into
 * 32-byte stripes, and each stripe adds one 8-byte word to each of four lanes through Round().
 * Bytes short of a stripe wait in m_tail for the next call. Value() leaves the state alone: it
 * folds the lanes when a stripe has been consumed, adds the total length, mixes in the tail word
 * by word and then byte by byte, and ends with Avalanche().
 */
#include "model/checksum.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr std::uint64_t kMulA = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t kMulB = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t kMulC = 0x165667B19E3779F9ull;

std::uint64_t LoadWord(const std::uint8_t* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

std::uint64_t Round(std::uint64_t lane, std::uint64_t word) {
    return std::rotl(lane + word * kMulB, 31) * kMulA;
}

// Spreads every input bit over the whole value, so neighbouring inputs give unrelated sums.
std::uint64_t Avalanche(std::uint64_t value) {
    value ^= value >> 33;
    value *= kMulB;
    value ^= value >> 29;
    value *= kMulC;
    value ^= value >> 32;
    return value;
}

}  // namespace

Checksum::Checksum(std::uint64_t seed)
    : m_lanes{seed + kMulA + kMulB, seed + kMulB, seed, seed - kMulA}, m_seed(seed) {}

void Checksum::Consume(const std::uint8_t* stripe) {
    for (std::size_t i = 0; i < 4; ++i) {
        m_lanes[i] = Round(m_lanes[i], LoadWord(stripe + 8 * i));
    }
}

void Checksum::Update(const void* data, std::size_t len) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    m_total += len;
    // A partial stripe left by an earlier call is filled first. With 20 bytes waiting, a 5-byte
    // call leaves 25 and returns, while a 40-byte call completes the stripe with 12, consumes it
    // and carries the other 28 on.
    if (m_tailSize > 0) {
        const std::size_t take = std::min(len, kStripe - m_tailSize);
        std::memcpy(m_tail + m_tailSize, p, take);
        m_tailSize += take;
        p += take;
        len -= take;
        if (m_tailSize < kStripe) {
            return;
        }
        Consume(m_tail);
        m_tailSize = 0;
    }
    // The lanes live in locals while the bulk goes by: the input is bytes, which may alias
    // anything, so lanes kept in members would be stored and reloaded at every stripe.
    std::uint64_t a = m_lanes[0];
    std::uint64_t b = m_lanes[1];
    std::uint64_t c = m_lanes[2];
    std::uint64_t d = m_lanes[3];
    for (; len >= kStripe; p += kStripe, len -= kStripe) {
        a = Round(a, LoadWord(p));
        b = Round(b, LoadWord(p + 8));
        c = Round(c, LoadWord(p + 16));
        d = Round(d, LoadWord(p + 24));
    }
    m_lanes[0] = a;
    m_lanes[1] = b;
    m_lanes[2] = c;
    m_lanes[3] = d;
    std::memcpy(m_tail, p, len);
    m_tailSize = len;
}

std::uint64_t Checksum::Value() const {
    std::uint64_t sum = m_seed + kMulC;
    // With at least 32 bytes in total, at least one stripe has passed through the lanes; below
    // that they still hold their starting values and are left out.
    if (m_total >= kStripe) {
        sum = std::rotl(m_lanes[0], 1) + std::rotl(m_lanes[1], 7) + std::rotl(m_lanes[2], 12) +
              std::rotl(m_lanes[3], 18);
        for (const std::uint64_t lane : m_lanes) {
            sum = (sum ^ Round(0, lane)) * kMulA + kMulC;
        }
    }
    sum += m_total;
    std::size_t i = 0;
    // A 13-byte tail gives one whole word, then 5 single bytes.
    for (; i + 8 <= m_tailSize; i += 8) {
        sum = std::rotl(sum ^ Round(0, LoadWord(m_tail + i)), 27) * kMulA + kMulC;
    }
    for (; i < m_tailSize; ++i) {
        sum = std::rotl(sum ^ (m_tail[i] * kMulC), 11) * kMulA;
    }
    return Avalanche(sum);
}

std::uint64_t Checksum::Of(const void* data, std::size_t len, std::uint64_t seed) {
    Checksum sum(seed);
    sum.Update(data, len);
    return sum.Value();
}
