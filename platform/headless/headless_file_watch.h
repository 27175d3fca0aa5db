#pragma once
// The headless file watcher: the system's notifications come from the test.

#include <map>
#include <memory>
#include <string>

#include "platform/file_watch.h"

class HeadlessFileWatchService : public IFileWatchService {
  public:
    std::unique_ptr<IFileWatch> Watch(const std::string& strPath,
                                      std::function<void()> fnChanged) override;

    // Scripting, for tests.
    /// Reports a change of the file at strPath to everything watching it, as the system would;
    /// returns how many watches were told.
    int ReportChange(const std::string& strPath);
    /// True while something watches strPath.
    bool IsWatched(const std::string& strPath) const;

    // Used by the watches.
    void Forget(int nId) { m_watches.erase(nId); }

  private:
    struct Entry {
        std::string strPath;
        std::shared_ptr<std::function<void()>> pfnChanged;
    };
    std::map<int, Entry> m_watches;
    int m_nNextId = 1;
};
