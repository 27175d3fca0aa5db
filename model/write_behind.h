#pragma once

#include <cstdint>

// A long write reaches the file cache far faster than the device takes it in. Asking the device
// to start on each stretch as soon as it is written means the sync that follows waits for the
// last stretch only, not for all of it.
class WriteBehind {
  public:
    // How much is written before the device is asked to start on it.
    static constexpr std::uint64_t kStretch = 8 * 1024 * 1024;

    // Follows the writes to fd from offset start on.
    WriteBehind(int fd, std::uint64_t start) : m_fd(fd), m_started(start) {}

    // Notes that everything up to end is written, and starts the device on it once a stretch
    // has built up. A hint: should it fail, the sync that follows still writes everything.
    void WrittenTo(std::uint64_t end);

    // Notes that everything up to end went to the device without passing through the cache.
    void SkipTo(std::uint64_t end) { m_started = end; }

  private:
    int m_fd;
    std::uint64_t m_started;
};
