#include "model/direct_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <future>
#include <system_error>
#include <utility>

#include "model/journal_format.h"
#include "model/journal_io.h"

namespace journal {

namespace {

// Each direct write waits for the device, so each carries a good stretch.
constexpr std::uint64_t kPiece = 4 * 1024 * 1024;

// A piece on its way to the device, and the sum as it stood before the piece was added, to go
// back to should the piece fail.
struct InFlight {
    std::future<bool> written;
    Checksum sumBefore;
    std::uint64_t start;
    std::uint64_t len;
};

// Starts writing on a thread of its own, or writes at once where no thread can be had.
std::future<bool> StartWrite(int fd, const std::uint8_t* data, std::uint64_t len,
                             std::uint64_t offset) {
    try {
        return std::async(std::launch::async, [=] { return WriteAllAt(fd, data, len, offset); });
    } catch (const std::system_error&) {
        std::promise<bool> done;
        done.set_value(WriteAllAt(fd, data, len, offset));
        return done.get_future();
    }
}

}  // namespace

DirectWriter::DirectWriter(std::string path) : m_path(std::move(path)) {}

DirectWriter::~DirectWriter() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

bool DirectWriter::Open() {
    if (m_fd < 0 && !m_refused) {
        m_fd = ::open(m_path.c_str(), O_WRONLY | O_DIRECT | O_CLOEXEC);
        m_refused = m_fd < 0;
    }
    return !m_refused;
}

const std::uint8_t* DirectWriter::Source(const std::uint8_t* data, std::uint64_t len,
                                         std::size_t slot) {
    if (reinterpret_cast<std::uintptr_t>(data) % kAlign == 0) {
        return data;
    }
    auto& buffer = m_buffers[slot];
    if (buffer == nullptr) {
        buffer.reset(static_cast<std::uint8_t*>(std::aligned_alloc(kAlign, kPiece)));
        if (buffer == nullptr) {
            return nullptr;
        }
    }
    std::memcpy(buffer.get(), data, len);
    return buffer.get();
}

std::uint64_t DirectWriter::Write(const std::uint8_t* data, std::uint64_t len, std::uint64_t offset,
                                  Checksum& sum) {
    if (len == 0 || !Open()) {
        return 0;
    }
    std::deque<InFlight> flight;
    std::uint64_t done = 0;
    bool failed = false;
    // Waits for the oldest piece; the first to fail sets how far the writes got.
    const auto settle = [&] {
        InFlight piece = std::move(flight.front());
        flight.pop_front();
        if (failed) {
            piece.written.wait();
        } else if (piece.written.get()) {
            done = piece.start + piece.len;
        } else {
            failed = true;
            sum = piece.sumBefore;
        }
    };
    for (std::uint64_t copied = 0, next = 0; copied < len && !failed; ++next) {
        if (flight.size() == kInFlight) {
            settle();
            if (failed) {
                break;
            }
        }
        // The oldest piece has just been settled, so its buffer is free again.
        const std::uint64_t piece = std::min(kPiece, len - copied);
        const std::uint8_t* const source = Source(data + copied, piece, next % kInFlight);
        if (source == nullptr) {
            failed = true;
            break;
        }
        const Checksum before = sum;
        sum.Update(source, piece);
        flight.push_back({StartWrite(m_fd, source, piece, offset + copied), before, copied, piece});
        copied += piece;
    }
    while (!flight.empty()) {
        settle();
    }
    m_refused = failed;
    return done;
}

}  // namespace journal
