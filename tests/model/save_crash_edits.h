#pragma once
// The one save that the crash test interrupts at every step: a few hundred short runs scattered
// over a small file, one run long enough to be journalled in a block of its own, and one run
// past the end that lengthens the file. The driver that saves and the test that checks share it.

#include <cstdint>
#include <random>
#include <vector>

#include "model/file_offset.h"

namespace save_crash {

constexpr std::size_t kFileSize = 256 * 1024;
constexpr std::size_t kShortRuns = 300;
constexpr FileOffset kLongRunAt = 100 * 1024;
constexpr std::size_t kLongRunSize = 80 * 1024 + 100;

struct Edit {
    FileOffset offset;
    std::vector<std::uint8_t> bytes;
};

// The edits in the order they are recorded; later ones may overlap earlier ones.
inline std::vector<Edit> Edits() {
    std::mt19937_64 engine(7);
    std::vector<Edit> edits;
    for (std::size_t i = 0; i < kShortRuns; ++i) {
        const std::size_t length = 1 + engine() % 24;
        Edit edit{engine() % (kFileSize - length), std::vector<std::uint8_t>(length)};
        for (auto& byte : edit.bytes) {
            byte = static_cast<std::uint8_t>(engine());
        }
        edits.push_back(std::move(edit));
    }
    edits.push_back({kLongRunAt, std::vector<std::uint8_t>(kLongRunSize, 0x5A)});
    edits.push_back({kFileSize - 4, std::vector<std::uint8_t>(16, 0xC3)});
    return edits;
}

// The file before the save.
inline std::vector<std::uint8_t> OldBytes() {
    std::vector<std::uint8_t> bytes(kFileSize);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 31 + (i >> 9));
    }
    return bytes;
}

// The file once the save is complete.
inline std::vector<std::uint8_t> NewBytes() {
    std::vector<std::uint8_t> bytes = OldBytes();
    for (const Edit& edit : Edits()) {
        if (bytes.size() < edit.offset + edit.bytes.size()) {
            bytes.resize(edit.offset + edit.bytes.size());
        }
        std::copy(edit.bytes.begin(), edit.bytes.end(), bytes.begin() + edit.offset);
    }
    return bytes;
}

}  // namespace save_crash
