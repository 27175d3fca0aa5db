#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/file_offset.h"

// The files and inputs every model benchmark shares, made once in a private temporary folder and
// removed with it when the program ends.
class BenchFiles {
  public:
    static constexpr FileOffset kFileSize = 1ull << 30;
    static constexpr std::size_t kChangeCount = 1'000'000;
    static constexpr std::size_t kBlockSize = 64u << 20;
    static constexpr FileOffset kBlockOffset = 512ull << 20;

    // The one instance, created on first use; aborts the program if its files cannot be made.
    static const BenchFiles& Get();

    ~BenchFiles();
    BenchFiles(const BenchFiles&) = delete;
    BenchFiles& operator=(const BenchFiles&) = delete;

    // A sparse 1 GiB file for scattered single-byte changes.
    const std::string& ScatterFile() const { return m_scatterFile; }

    // A sparse 1 GiB file for the 64 MiB block, whose block region has already been written once
    // so that every contender overwrites allocated space.
    const std::string& BlockFile() const { return m_blockFile; }

    // The folder the saves keep their journals in, on the same disk as the files they save.
    const std::string& JournalFolder() const { return m_journalFolder; }

    // kChangeCount random offsets in [0, kFileSize), in the order they are recorded.
    const std::vector<FileOffset>& Offsets() const { return m_offsets; }

    // The same offsets sorted with repeats removed: what a save has to write.
    const std::vector<FileOffset>& SortedOffsets() const { return m_sorted; }

    // The 64 MiB of data for the block benchmarks.
    const std::vector<std::uint8_t>& Block() const { return m_block; }

  private:
    BenchFiles();

    std::string m_dir;
    std::string m_scatterFile;
    std::string m_blockFile;
    std::string m_journalFolder;
    std::vector<FileOffset> m_offsets;
    std::vector<FileOffset> m_sorted;
    std::vector<std::uint8_t> m_block;
};
