#pragma once
// The file watcher on Qt: a QFileSystemWatcher on the file and on its folder.

#include "platform/file_watch.h"

class QtFileWatchService : public IFileWatchService {
  public:
    std::unique_ptr<IFileWatch> Watch(const std::string& strPath,
                                      std::function<void()> fnChanged) override;
};
