#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/file_identity.h"
#include "model/file_offset.h"

// The one open file, read and written in place through positioned, unbuffered calls so that no
// byte ever waits in a buffer of ours between a write and the next length change or sync.
class ByteFile {
  public:
    enum class OpenResult { ReadWrite, ReadOnly, Failed };

    ByteFile() = default;
    ~ByteFile();
    ByteFile(const ByteFile&) = delete;
    ByteFile& operator=(const ByteFile&) = delete;
    ByteFile(ByteFile&& other) noexcept;
    ByteFile& operator=(ByteFile&& other) noexcept;

    // Opens a regular file for writing, or for reading only when writing is refused; anything
    // else (missing, directory, FIFO, socket, device) gives Failed with the reason in LastError()
    // (EISDIR for a directory, EOPNOTSUPP for other kinds). A file already open is closed first.
    OpenResult Open(const std::string& path);

    // True between a successful Open() and Close().
    bool IsOpen() const { return m_fd >= 0; }

    // True when the file was opened for reading only; false when closed.
    bool IsReadOnly() const { return m_readOnly; }

    // The current length on disk, asked anew each time; 0 when closed or when it cannot be read.
    FileOffset Size() const;

    // Reads up to len bytes at offset into buf and returns how many were read; fewer means an
    // error, with LastError() set, or the end of the file, with LastError() 0. Bytes of buf past
    // the count are left untouched.
    std::size_t ReadAt(FileOffset offset, std::uint8_t* buf, std::size_t len) const;

    // Writes all len bytes at offset, extending the file if needed; false with LastError() set if
    // any part could not be written (a prefix may then be on disk). len 0 succeeds.
    bool WriteAt(FileOffset offset, const std::uint8_t* data, std::size_t len);

    // Asks the system to put everything written so far on the storage device; false with
    // LastError() set on failure.
    bool Sync();

    // Sets the length on disk to length, cutting or zero-extending; false with LastError() set.
    bool Truncate(FileOffset length);

    // The errno of the most recent failing call, 0 before any failure and after a read that
    // came back short at the end of the file.
    int LastError() const { return m_lastError; }

    // The open descriptor, for the system calls of the save journal; -1 when closed.
    int Descriptor() const { return m_fd; }

    // Closes the file; harmless when already closed.
    void Close();

    // Compares the open file and the file its path names now with what was known of it at Open()
    // or the last RememberOnDisk(): one fstat and one stat, nothing read. Closed: Deleted.
    DiskCheck CheckOnDisk() const;

    // Takes the open file as it is now as known, after the program's own writes or after the
    // person has been told of a change.
    void RememberOnDisk();

    // What is known of the open file (see CheckOnDisk()).
    const FileIdentity& KnownOnDisk() const { return m_known; }

  private:
    // Records error as the last failure and returns false, so failing paths read as one line.
    bool Fail(int error) const;

    int m_fd = -1;
    bool m_readOnly = false;
    std::string m_path;
    FileIdentity m_known;
    mutable int m_lastError = 0;
};
