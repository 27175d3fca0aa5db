/*
 * Turns a save's runs into journal blocks placed after the header, keeping the next write offset
 * in m_written. Each block's payload checksum is folded into a chain seeded with the header
 * checksum, and Close writes that chain into the footer together with the block count. Short runs
 * gather in m_packed as offset, length and bytes until the next one would pass kPackedLimit. A
 * long run first flushes what is packed, so blocks keep the order in which runs arrived. Close
 * comes after the last Add.
 */
#include "model/journal_writer.h"

#include <algorithm>

#include "model/journal_io.h"

namespace journal {

namespace {

iovec Piece(const void* data, std::size_t len) {
    return {const_cast<void*>(data), len};
}

}  // namespace

BlockWriter::BlockWriter(int fd, const std::string& path, std::uint64_t headerChecksum,
                         std::uint64_t start)
    : m_fd(fd), m_direct(path), m_behind(fd, start), m_chain(kChainSeed), m_written(start) {
    m_chain.UpdateWord(headerChecksum);
    m_packed.reserve(kPackedLimit);
}

bool BlockWriter::Add(const RunMap::Run& run) {
    const std::uint64_t size = run.bytes.size();
    if (size >= kLongRun) {
        return FlushPacked() && WriteLong(run);
    }
    // The entry head is counted along with the run's bytes, so a flush happens before the payload
    // would pass kPackedLimit, the size reserved in the constructor.
    if (m_packed.size() + kPackedEntryHead + size > kPackedLimit && !FlushPacked()) {
        return false;
    }
    const auto length = static_cast<std::uint32_t>(size);
    Append(&run.start, sizeof run.start);
    Append(&length, sizeof length);
    Append(run.bytes.data(), size);
    ++m_entries;
    return true;
}

bool BlockWriter::Close(std::uint64_t runCount, std::uint64_t runBytes) {
    if (!FlushPacked()) {
        return false;
    }
    // The checksum field stays 0 until FooterChecksum has been computed from the footer.
    JournalFooter footer{kFooterMagic, m_blocks, runCount, runBytes, m_chain.Value(), 0};
    footer.checksum = FooterChecksum(footer);
    iovec piece = Piece(&footer, sizeof footer);
    return Write(&piece, 1);
}

void BlockWriter::Append(const void* data, std::size_t len) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    m_packed.insert(m_packed.end(), bytes, bytes + len);
}

bool BlockWriter::FlushPacked() {
    if (m_packed.empty()) {
        return true;
    }
    const std::uint64_t sum = Checksum::Of(m_packed.data(), m_packed.size(), kPayloadSeed);
    const JournalBlock block = BlockHeader(kPackedBlock, m_entries, m_packed.size());
    iovec pieces[3] = {Piece(&block, sizeof block), Piece(m_packed.data(), m_packed.size()),
                       Piece(&sum, sizeof sum)};
    m_chain.UpdateWord(sum);
    const bool written = Write(pieces, 3);
    // The buffer and entry count are cleared even when the write failed, so a failed flush leaves
    // nothing packed.
    m_packed.clear();
    m_entries = 0;
    return written;
}

// The run's bytes start at a multiple of kAlign, so that all but a last partial stretch go
// straight to the device (see DirectWriter); the rest goes out through the file cache in pieces,
// each summed just before it is written, with the sum after the last.
bool BlockWriter::WriteLong(const RunMap::Run& run) {
    static const std::uint8_t kZeros[kAlign] = {};
    const std::uint8_t* data = run.bytes.data();
    const std::uint64_t size = run.bytes.size();
    const JournalBlock block = BlockHeader(kLongRunBlock, run.start, size);
    // The payload starts where LongRunPayloadAt puts it, the same function the reader uses to find
    // it, and kZeros fills the gap between the block header and the payload.
    const std::uint64_t payloadAt = LongRunPayloadAt(m_written + sizeof block);
    iovec head[2] = {Piece(&block, sizeof block),
                     Piece(kZeros, payloadAt - m_written - sizeof block)};
    if (!Write(head, 2)) {
        return false;
    }
    Checksum sum(kPayloadSeed);
    // size / kAlign * kAlign rounds down to whole kAlign units for m_direct; done is what it
    // actually wrote, and the loop below sends everything after that.
    std::uint64_t done = m_direct.Write(data, size / kAlign * kAlign, payloadAt, sum);
    m_written = payloadAt + done;
    // Bytes written directly bypass Write, so m_written and m_behind are moved past them here.
    m_behind.SkipTo(m_written);
    for (;;) {
        const std::uint64_t len = std::min(kLongRunPiece, size - done);
        sum.Update(data + done, len);
        done += len;
        // The sum piece has length zero except on the last pass, so the sum goes out in the same
        // call as the final stretch. If the direct write covered everything, one pass writes an
        // empty stretch and the sum alone.
        const std::uint64_t value = done == size ? sum.Value() : 0;
        iovec pieces[2] = {Piece(data + done - len, len),
                           Piece(&value, done == size ? sizeof value : 0)};
        if (!Write(pieces, 2)) {
            return false;
        }
        if (done == size) {
            m_chain.UpdateWord(value);
            return true;
        }
    }
}

JournalBlock BlockWriter::BlockHeader(std::uint32_t kind, std::uint64_t where, std::uint64_t len) {
    JournalBlock block{kBlockMagic, kind, where, len, 0};
    block.headerChecksum = BlockHeaderChecksum(block);
    // Every header made counts as a block in the footer, so it is only made for a block that is
    // then written.
    ++m_blocks;
    return block;
}

bool BlockWriter::Write(iovec* pieces, int count) {
    // The total is summed first because WritePiecesAt edits the pieces as it writes.
    std::uint64_t len = 0;
    for (int i = 0; i < count; ++i) {
        len += pieces[i].iov_len;
    }
    if (!WritePiecesAt(m_fd, pieces, count, m_written)) {
        return false;
    }
    m_written += len;
    m_behind.WrittenTo(m_written);
    return true;
}

}  // namespace journal
