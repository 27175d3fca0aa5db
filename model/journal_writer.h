#pragma once

#include <sys/uio.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/checksum.h"
#include "model/direct_writer.h"
#include "model/journal_format.h"
#include "model/run_map.h"
#include "model/write_behind.h"

namespace journal {

// Streams a save's runs into its journal after the header: short runs are packed into blocks of
// up to kPackedLimit bytes, long ones go in blocks of their own, mostly straight to the device.
// Every write returns false with errno set when it fails.
class BlockWriter {
  public:
    // Writes after the first start bytes of the journal at path, open as fd, which hold the
    // header whose checksum is headerChecksum.
    BlockWriter(int fd, const std::string& path, std::uint64_t headerChecksum, std::uint64_t start);
    BlockWriter(const BlockWriter&) = delete;
    BlockWriter& operator=(const BlockWriter&) = delete;

    // Adds one run.
    bool Add(const RunMap::Run& run);

    // Writes what is still packed, then the footer; Written() is then the journal's length.
    bool Close(std::uint64_t runCount, std::uint64_t runBytes);

    std::uint64_t Written() const { return m_written; }

  private:
    void Append(const void* data, std::size_t len);
    bool FlushPacked();
    bool WriteLong(const RunMap::Run& run);
    JournalBlock BlockHeader(std::uint32_t kind, std::uint64_t where, std::uint64_t len);
    bool Write(iovec* pieces, int count);

    int m_fd;
    DirectWriter m_direct;
    WriteBehind m_behind;
    Checksum m_chain;
    std::vector<std::uint8_t> m_packed;
    std::uint64_t m_entries = 0;
    std::uint64_t m_blocks = 0;
    std::uint64_t m_written;
};

}  // namespace journal
