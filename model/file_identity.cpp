#include "model/file_identity.h"

#include <sys/stat.h>

FileIdentity IdentityOf(const struct stat& info) {
    FileIdentity identity;
    identity.device = static_cast<std::uint64_t>(info.st_dev);
    identity.inode = static_cast<std::uint64_t>(info.st_ino);
    identity.links = static_cast<std::uint64_t>(info.st_nlink);
    identity.size = static_cast<FileOffset>(info.st_size);
    identity.modifiedSec = static_cast<std::int64_t>(info.st_mtim.tv_sec);
    identity.modifiedNsec = static_cast<std::int64_t>(info.st_mtim.tv_nsec);
    return identity;
}

DiskCheck ClassifyDiskChange(const FileIdentity& known, const std::optional<FileIdentity>& open,
                             const std::optional<FileIdentity>& atPath) {
    DiskCheck check{DiskChange::None, open, atPath};
    if (!atPath) {
        check.change = DiskChange::Deleted;
    } else if (!atPath->IsSameFile(known)) {
        check.change = DiskChange::Replaced;
    } else if (!open || (open->links == 0 && known.links > 0)) {
        // The path names our file, yet the descriptor says it has lost its last name in between.
        // A file that had no name when it was opened (an anonymous one) has lost nothing.
        check.change = DiskChange::Deleted;
    } else if (open->size < known.size) {
        check.change = DiskChange::Shorter;
    } else if (open->size > known.size) {
        check.change = DiskChange::Longer;
    } else if (open->modifiedSec != known.modifiedSec || open->modifiedNsec != known.modifiedNsec) {
        check.change = DiskChange::Modified;
    }
    return check;
}
