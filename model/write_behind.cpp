/*
 * Starts device writeback once a stretch of kStretch bytes builds up, e.g. 9 MiB past start sends
 * all nine, then counts from there.
 */
#include "model/write_behind.h"

#include <fcntl.h>

void WriteBehind::WrittenTo(std::uint64_t end) {
    if (end - m_started >= kStretch) {
        ::sync_file_range(m_fd, static_cast<off_t>(m_started), static_cast<off_t>(end - m_started),
                          SYNC_FILE_RANGE_WRITE);
        m_started = end;
    }
}
