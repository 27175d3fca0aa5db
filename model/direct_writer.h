#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "model/checksum.h"

namespace journal {

// Writes long stretches of one file past the file cache: a journal written through the cache
// would leave tens of megabytes there for the system to drop when it is removed. The device
// reads each piece straight from the caller's bytes where they start on a block boundary, or
// else from a copy, and a few pieces are in flight at once, so the device is kept busy while
// the next piece is summed (and copied).
class DirectWriter {
  public:
    // Writes to the file at path, opened again on first use.
    explicit DirectWriter(std::string path);
    ~DirectWriter();
    DirectWriter(const DirectWriter&) = delete;
    DirectWriter& operator=(const DirectWriter&) = delete;

    // Writes as much as it can of the len bytes at data (a multiple of the file system's block)
    // at offset, a multiple of it too, adds exactly the bytes written to sum and returns how many
    // that was: a prefix, so that the caller writes the rest by other means. Once the file system
    // refuses a direct write, every later call returns 0.
    std::uint64_t Write(const std::uint8_t* data, std::uint64_t len, std::uint64_t offset,
                        Checksum& sum);

  private:
    static constexpr std::size_t kInFlight = 3;

    bool Open();

    // The len bytes at data in memory the device can read from directly: where they are, when
    // they start on a block boundary, or else copied into buffer slot; nullptr when no buffer
    // can be had.
    const std::uint8_t* Source(const std::uint8_t* data, std::uint64_t len, std::size_t slot);

    struct FreeBuffer {
        void operator()(std::uint8_t* p) const { std::free(p); }
    };

    std::string m_path;
    int m_fd = -1;
    bool m_refused = false;
    std::array<std::unique_ptr<std::uint8_t, FreeBuffer>, kInFlight> m_buffers;
};

}  // namespace journal
