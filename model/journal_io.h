#pragma once

#include <sys/types.h>
#include <sys/uio.h>

#include <cstddef>
#include <cstdint>
#include <string>

// The plain system calls of the save journal, each retried on EINTR and carried on past short
// transfers, so the journal code reads as what it does.
namespace journal {

// Writes all len bytes at data at offset; false with errno set on failure.
bool WriteAllAt(int fd, const void* data, std::size_t len, std::uint64_t offset);

// Writes the count pieces one after the other from offset on, in as few calls as the system
// allows, using the pieces to keep track; false with errno set on failure.
bool WritePiecesAt(int fd, iovec* pieces, int count, std::uint64_t offset);

// Reads up to len bytes at offset; the count read, short only at the end of the file or on an
// error (then errno is set).
std::size_t ReadAt(int fd, void* data, std::size_t len, std::uint64_t offset);

// Syncs fd's data (and the length it needs); false with errno set.
bool SyncData(int fd);

// Syncs the folder's entries, so that a file just created in it survives a power loss; false
// with errno set.
bool SyncFolder(const std::string& folder);

// Creates folder and every missing parent with owner-only access; false with errno set.
bool MakeFolders(const std::string& folder);

// The path the open descriptor fd refers to now, or "" when the system cannot tell.
std::string PathOfDescriptor(int fd);

}  // namespace journal
