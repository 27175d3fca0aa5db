/*
 * Builds the shared benchmark inputs once, in a fresh temporary folder. These are two sparse
 * files, a seeded list of random offsets with a sorted copy that has its repeats removed, and a
 * random block already written into one file. Any failure aborts. The singleton's destructor
 * removes the folder when the program ends.
 */
#include "bench_files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "model/byte_file.h"

namespace {

// Creates path as a sparse file of size bytes; aborts on failure since no figure would mean
// anything without it.
void MakeSparseFile(const std::string& path, FileOffset size) {
    // Mode "wb" creates or empties the file; ByteFile then opens it for writing, and Truncate sets
    // its length.
    std::FILE* created = std::fopen(path.c_str(), "wb");
    if (created == nullptr) {
        std::abort();
    }
    std::fclose(created);
    ByteFile file;
    if (file.Open(path) != ByteFile::OpenResult::ReadWrite || !file.Truncate(size)) {
        std::abort();
    }
}

// Writes data at offset and syncs, so that later writes there replace allocated blocks.
void WriteAndSync(const std::string& path, FileOffset offset,
                  const std::vector<std::uint8_t>& data) {
    ByteFile file;
    if (file.Open(path) == ByteFile::OpenResult::Failed ||
        !file.WriteAt(offset, data.data(), data.size()) || !file.Sync()) {
        std::abort();
    }
}

}  // namespace

const BenchFiles& BenchFiles::Get() {
    static const BenchFiles files;
    return files;
}

BenchFiles::BenchFiles() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "octopad-bench-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, so afterwards pattern holds the created folder's name.
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    m_dir = pattern;
    m_scatterFile = m_dir + "/scatter.bin";
    m_blockFile = m_dir + "/block.bin";
    m_journalFolder = m_dir + "/journals";

    // Fixed seed 1, so every run gets the same offsets and the same block.
    std::mt19937_64 engine(1);
    m_offsets.resize(kChangeCount);
    for (auto& offset : m_offsets) {
        // The modulo keeps each offset below kFileSize; repeats can occur, which is why m_sorted
        // drops them.
        offset = engine() % kFileSize;
    }
    m_sorted = m_offsets;
    std::sort(m_sorted.begin(), m_sorted.end());
    m_sorted.erase(std::unique(m_sorted.begin(), m_sorted.end()), m_sorted.end());

    m_block.resize(kBlockSize);
    // Each 64-bit draw keeps only its low byte when stored in the uint8_t element.
    std::generate(m_block.begin(), m_block.end(), [&engine] { return engine(); });

    MakeSparseFile(m_scatterFile, kFileSize);
    MakeSparseFile(m_blockFile, kFileSize);
    // Written and synced now, so the block region is already allocated when a benchmark overwrites
    // it.
    WriteAndSync(m_blockFile, kBlockOffset, m_block);
}

BenchFiles::~BenchFiles() {
    std::error_code ignored;
    // A failed removal is ignored.
    std::filesystem::remove_all(m_dir, ignored);
}
