#pragma once
// The saves that the crash test interrupts at every step, and how edits are recorded and applied,
// which the journal tests use too. The driver that saves and the test that checks share them:
//   scattered  a few hundred short runs over a small file, one run long enough to be journalled
//              in a block of its own, and one run past the end that lengthens the file;
//   long       one run of several megabytes, which the journal sends to the device several
//              pieces at a time and the file takes in stretches.

#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "model/change_list.h"
#include "model/file_offset.h"

namespace save_crash {

struct Edit {
    FileOffset offset;
    std::vector<std::uint8_t> bytes;
};

struct EditSet {
    std::size_t fileSize;
    // In the order they are recorded; later ones may overlap earlier ones.
    std::vector<Edit> edits;
};

inline EditSet Scattered() {
    constexpr std::size_t kFileSize = 256 * 1024;
    std::mt19937_64 engine(7);
    EditSet set{kFileSize, {}};
    for (std::size_t i = 0; i < 300; ++i) {
        const std::size_t length = 1 + engine() % 24;
        Edit edit{engine() % (kFileSize - length), std::vector<std::uint8_t>(length)};
        for (auto& byte : edit.bytes) {
            byte = static_cast<std::uint8_t>(engine());
        }
        set.edits.push_back(std::move(edit));
    }
    set.edits.push_back({100 * 1024, std::vector<std::uint8_t>(80 * 1024 + 100, 0x5A)});
    set.edits.push_back({kFileSize - 4, std::vector<std::uint8_t>(16, 0xC3)});
    return set;
}

inline EditSet Long() {
    EditSet set{10 * 1024 * 1024, {}};
    std::vector<std::uint8_t> bytes(9 * 1024 * 1024 + 3 * 4096 + 7);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 7 + (i >> 12));
    }
    set.edits.push_back({4096, std::move(bytes)});
    return set;
}

// The set of the given name; an unknown name gives no edits.
inline EditSet Edits(std::string_view name) {
    if (name == "scattered") {
        return Scattered();
    }
    if (name == "long") {
        return Long();
    }
    return {};
}

// The file before the save.
inline std::vector<std::uint8_t> OldBytes(const EditSet& set) {
    std::vector<std::uint8_t> bytes(set.fileSize);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 31 + (i >> 9));
    }
    return bytes;
}

// Records the edits as pending changes, in order.
inline void Record(ChangeList& changes, const std::vector<Edit>& edits) {
    for (const Edit& edit : edits) {
        changes.SetBytes(edit.offset, edit.bytes.data(), edit.bytes.size());
    }
}

// Writes the edits over bytes in order, lengthening them where an edit reaches past their end.
inline std::vector<std::uint8_t> Applied(std::vector<std::uint8_t> bytes,
                                         const std::vector<Edit>& edits) {
    for (const Edit& edit : edits) {
        if (bytes.size() < edit.offset + edit.bytes.size()) {
            bytes.resize(edit.offset + edit.bytes.size());
        }
        std::copy(edit.bytes.begin(), edit.bytes.end(), bytes.begin() + edit.offset);
    }
    return bytes;
}

// The file once the save is complete.
inline std::vector<std::uint8_t> NewBytes(const EditSet& set) {
    return Applied(OldBytes(set), set.edits);
}

}  // namespace save_crash
