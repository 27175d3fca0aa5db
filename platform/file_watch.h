#pragma once
// Telling the program that a file it shows was changed behind its back.

#include <functional>
#include <memory>
#include <string>

/// One watched path; destroying it stops the watching, and no report comes after that.
class IFileWatch {
  public:
    virtual ~IFileWatch() = default;
};

/// The system's file notifications, reduced to one message: "look at this file again".
///
/// A report says only that something may have happened to the file at the path: written, made
/// shorter or longer, deleted, or replaced by another file (renamed over it, or made anew). What
/// happened is for the program to find out from the file itself, so a report may come twice for
/// one change, or for a change of another file in the same folder.
class IFileWatchService {
  public:
    virtual ~IFileWatchService() = default;
    /// Watches the file at strPath; fnChanged runs from the message loop after each change,
    /// until the returned handle is destroyed. A replaced file is watched on under its path.
    virtual std::unique_ptr<IFileWatch> Watch(const std::string& strPath,
                                              std::function<void()> fnChanged) = 0;
};
