#pragma once
// The whole program on the headless backend with one file open, for the commands that ask
// something in a dialog.

#include <functional>
#include <string>
#include <vector>

#include "app_host.h"
#include "platform/headless/headless_dialog.h"
#include "temp_dir.h"

class DialogHost {
  public:
    DialogHost();

    /// Opens bytes as a file in a new child frame, nRows rows high; its view.
    CByteView& Open(const std::string& strBytes, int nRows = 10);
    /// Opens an existing file in a new child frame, nRows rows high; its view.
    CByteView& OpenPath(const std::string& strPath, int nRows = 10);
    /// Runs command nID with script answering the dialog it shows; false when it was refused.
    bool Run(UINT nID, std::function<void(HeadlessDialog&)> script = {});
    /// The file's bytes on disk.
    std::string Disk() const;
    /// The bytes the view shows from offset 0 on (the file with its pending changes), n of them.
    std::string Shown(std::size_t n) const;
    /// The texts of the message boxes shown since the last call.
    std::vector<std::string> TakeBoxes();
    bool IsEnabled(UINT nID);

    TempDir m_dir;
    AppHost m_host;
    CByteView* m_pView = nullptr;
    std::string m_strPath;
    int m_nFiles = 0;
};
