#include "model/journal_format.h"

#include <cstddef>
#include <cstdio>

#include "model/checksum.h"

namespace journal {

std::string NamePrefix(const std::string& canonicalPath) {
    char text[24];
    std::snprintf(
        text, sizeof text, "%016llx-",
        static_cast<unsigned long long>(Checksum::Of(canonicalPath.data(), canonicalPath.size())));
    return text;
}

std::uint64_t HeaderChecksum(const JournalHeader& header, const std::string& path) {
    Checksum sum(kHeaderSeed);
    sum.Update(&header, sizeof header);
    sum.Update(path.data(), path.size());
    return sum.Value();
}

std::uint64_t BlockHeaderChecksum(const JournalBlock& block) {
    return Checksum::Of(&block, offsetof(JournalBlock, headerChecksum), kBlockSeed);
}

std::uint64_t FooterChecksum(const JournalFooter& footer) {
    return Checksum::Of(&footer, offsetof(JournalFooter, checksum), kFooterSeed);
}

}  // namespace journal
