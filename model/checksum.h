#pragma once

#include <cstddef>
#include <cstdint>

// A 64-bit checksum fed piece by piece: the same bytes give the same value however they are cut
// into pieces. It guards the save journal against torn and half-written records, not against
// anyone forging one, so it is built for speed: four independent lanes of 8-byte words keep a
// 64 MiB run's checksum well below the time its write takes.
class Checksum {
  public:
    // Starts an empty checksum; different seeds give unrelated values for the same bytes.
    explicit Checksum(std::uint64_t seed = 0);

    // Adds len bytes at data (len 0 adds nothing).
    void Update(const void* data, std::size_t len);

    // Adds the 8 bytes of value, as Update() on its memory would.
    void UpdateWord(std::uint64_t value) { Update(&value, sizeof value); }

    // The checksum of every byte added so far; adding more afterwards is allowed.
    std::uint64_t Value() const;

    // The checksum of len bytes at data, in one call.
    static std::uint64_t Of(const void* data, std::size_t len, std::uint64_t seed = 0);

  private:
    static constexpr std::size_t kStripe = 32;

    void Consume(const std::uint8_t* stripe);

    std::uint64_t m_lanes[4];
    std::uint8_t m_tail[kStripe] = {};
    std::size_t m_tailSize = 0;
    std::uint64_t m_total = 0;
    std::uint64_t m_seed;
};
