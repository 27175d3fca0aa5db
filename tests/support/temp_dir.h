#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A private folder for one test's files, removed with everything in it when the test ends.
class TempDir {
  public:
    // Creates a fresh folder under the system's temporary folder; aborts the test run if it
    // cannot, since no file test could mean anything without it.
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder's path.
    const std::string& Path() const { return m_path; }

    // The path of name inside the folder; the file need not exist.
    std::string File(const std::string& name) const { return m_path + "/" + name; }

  private:
    std::string m_path;
};

// Writes bytes as the whole content of path, creating or replacing it; false on any failure.
bool WriteWholeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

// Reads all of path through its own descriptor, independent of the code under test; empty when
// it cannot be read.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path);

// Bytes that look random but are the same on every run, so a failure can be reproduced; none of
// them is avoid, so a buffer filled with avoid shows exactly which bytes a read did not reach.
std::vector<std::uint8_t> PatternBytes(std::size_t count, std::uint64_t seed, std::uint8_t avoid);

// Writes bytes as a file of dir that only its owner's rights could write: mode 0444 in a folder
// others may enter, so that an unprivileged child process can open it, but only for reading.
bool WriteReadOnlyFile(const TempDir& dir, const std::string& name,
                       const std::vector<std::uint8_t>& bytes);
