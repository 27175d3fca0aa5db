#pragma once

#include <cstdint>
#include <optional>

#include "model/file_offset.h"

// What the system says of one file at one moment: which file it is (device and inode), how many
// names it has, its length and the time of its last change. Two equal identities mean nothing
// was done to the file in between that the system would show.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t links = 0;
    FileOffset size = 0;
    std::int64_t modifiedSec = 0;
    std::int64_t modifiedNsec = 0;

    bool IsSameFile(const FileIdentity& other) const {
        return device == other.device && inode == other.inode;
    }
    bool operator==(const FileIdentity&) const = default;
};

struct stat;

// The identity the system's answer info gives.
FileIdentity IdentityOf(const struct stat& info);

// What another program did to an open file since the program last knew it.
enum class DiskChange {
    None,      // nothing the system shows
    Shorter,   // the same file, cut
    Longer,    // the same file, grown
    Modified,  // the same file and length, written
    Deleted,   // no file has the path any more (the open file has no name left)
    Replaced,  // the path names another file now
};

// The open file and its path as they are now, beside what was known.
struct DiskCheck {
    DiskChange change = DiskChange::None;
    std::optional<FileIdentity> open;    // the open file now; none when it cannot be asked
    std::optional<FileIdentity> atPath;  // the file the path names now; none when there is none

    bool operator==(const DiskCheck&) const = default;
};

// Sorts what happened, from what was known of the open file and what the system says now; the
// path wins over the descriptor, since it names the file a person means.
DiskCheck ClassifyDiskChange(const FileIdentity& known, const std::optional<FileIdentity>& open,
                             const std::optional<FileIdentity>& atPath);
