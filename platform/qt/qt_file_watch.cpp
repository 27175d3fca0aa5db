#include "platform/qt/qt_file_watch.h"

#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>

namespace {

/// Watches the file and its folder. The system watches a file by its inode, so once the file has
/// been deleted or replaced the path is watched anew; the folder tells when a file of that name
/// appears, is renamed there or goes.
class QtFileWatch : public IFileWatch {
  public:
    QtFileWatch(const std::string& strPath, std::function<void()> fnChanged)
        : m_strPath(QFile::decodeName(strPath.c_str())), m_fnChanged(std::move(fnChanged)) {
        m_watcher.addPath(QFileInfo(m_strPath).absolutePath());
        m_watcher.addPath(m_strPath);
        QObject::connect(&m_watcher, &QFileSystemWatcher::fileChanged, [this] { Report(); });
        QObject::connect(&m_watcher, &QFileSystemWatcher::directoryChanged, [this] { Report(); });
    }
    ~QtFileWatch() override { m_watcher.disconnect(); }
    QtFileWatch(const QtFileWatch&) = delete;
    QtFileWatch& operator=(const QtFileWatch&) = delete;

  private:
    void Report() {
        // Re-adding binds the watch to whatever file the path names now.
        m_watcher.removePath(m_strPath);
        if (QFileInfo::exists(m_strPath))
            m_watcher.addPath(m_strPath);
        m_fnChanged();
    }

    QString m_strPath;
    std::function<void()> m_fnChanged;
    QFileSystemWatcher m_watcher;
};

}  // namespace

std::unique_ptr<IFileWatch> QtFileWatchService::Watch(const std::string& strPath,
                                                      std::function<void()> fnChanged) {
    return std::make_unique<QtFileWatch>(strPath, std::move(fnChanged));
}
