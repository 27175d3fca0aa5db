/*
 * Builds journal file names and the checksums that guard a journal's header, block headers and
 * footer. A name is the 16-digit hex checksum of the canonical path, a dash, the device and inode
 * in unpadded hex, and then the template's X and suffix.
 */
#include "model/journal_format.h"

#include <unistd.h>

#include <cstddef>
#include <cstdio>

#include "model/checksum.h"

namespace journal {

namespace {

std::string Hex(std::uint64_t value, int width) {
    char text[24];
    // Width 0 gives no padding, so 255 becomes ff; the 24 characters hold 16 digits and the
    // terminator.
    std::snprintf(text, sizeof text, "%0*llx", width, static_cast<unsigned long long>(value));
    return text;
}

}  // namespace

std::string NamePrefix(const std::string& canonicalPath) {
    return Hex(Checksum::Of(canonicalPath.data(), canonicalPath.size()), 16) + "-";
}

std::string NameTemplate(const std::string& canonicalPath, std::uint64_t device,
                         std::uint64_t inode) {
    return NamePrefix(canonicalPath) + Hex(device, 0) + "-" + Hex(inode, 0) + "-XXXXXX" + kSuffix;
}

bool WriteDoneMark(int fd, std::uint64_t end) {
    // Eight bytes go in one call or not at all.
    const std::uint64_t mark = kDoneMark;
    return ::pwrite(fd, &mark, sizeof mark, static_cast<off_t>(end)) ==
           static_cast<ssize_t>(sizeof mark);
}

std::uint64_t HeaderChecksum(const JournalHeader& header, const std::string& path) {
    Checksum sum(kHeaderSeed);
    sum.Update(&header, sizeof header);
    sum.Update(path.data(), path.size());
    return sum.Value();
}

std::uint64_t BlockHeaderChecksum(const JournalBlock& block) {
    // The sum stops at the stored checksum field, which cannot cover itself.
    return Checksum::Of(&block, offsetof(JournalBlock, headerChecksum), kBlockSeed);
}

std::uint64_t FooterChecksum(const JournalFooter& footer) {
    return Checksum::Of(&footer, offsetof(JournalFooter, checksum), kFooterSeed);
}

}  // namespace journal
