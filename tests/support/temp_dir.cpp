/*
 * Provides the test-support helpers: a temporary folder that deletes itself, whole-file write and
 * read, repeatable pattern bytes and a writer for read-only files. TempDir makes its folder in the
 * constructor and removes it with all its contents in the destructor, so paths from File() are
 * only usable while the object lives. WriteReadOnlyFile builds on WriteWholeFile, then opens the
 * folder's mode to others and narrows the file's mode.
 */
#include "temp_dir.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

TempDir::TempDir() {
    // mkdtemp rewrites the trailing six X's in place, so the pattern has to live in a writable
    // buffer; std::string::data() gives a non-const pointer since C++17.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "octopad-model-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::abort();
    }
    // Holds the name mkdtemp filled in, not the template.
    m_path = pattern;
}

TempDir::~TempDir() {
    // The error_code overload keeps the destructor from throwing; a folder that cannot be removed
    // is left behind silently.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

bool WriteWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // Opening with ate puts the position at the end, so tellg() is the file size; a failed open
    // gives a size of 0.
    std::vector<std::uint8_t> bytes(in ? static_cast<std::size_t>(in.tellg()) : 0);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Any failed read leaves the stream false, and then the partly filled buffer is dropped for an
    // empty vector.
    return in ? bytes : std::vector<std::uint8_t>{};
}

std::vector<std::uint8_t> PatternBytes(std::size_t count, std::uint64_t seed, std::uint8_t avoid) {
    // A fixed seed yields the same sequence on every run, and each byte keeps only the low 8 bits
    // of a 64-bit draw.
    std::mt19937_64 engine(seed);
    std::vector<std::uint8_t> bytes(count);
    for (auto& byte : bytes) {
        byte = static_cast<std::uint8_t>(engine());
        // The replacement wraps at 255, so with avoid 0xFF the byte becomes 0x00; either way it
        // can never equal avoid.
        if (byte == avoid) {
            byte = static_cast<std::uint8_t>(avoid + 1);
        }
    }
    return bytes;
}

bool WriteReadOnlyFile(const TempDir& dir, const std::string& name,
                       const std::vector<std::uint8_t>& bytes) {
    // Short-circuits in order: the file is written first, the folder gets 0755 so other users can
    // reach the file, and then the file gets 0444.
    return WriteWholeFile(dir.File(name), bytes) && ::chmod(dir.Path().c_str(), 0755) == 0 &&
           ::chmod(dir.File(name).c_str(), 0444) == 0;
}
