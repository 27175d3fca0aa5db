#pragma once
// CEditorApp: start-up, opening files, and exit.

#include <memory>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/control_bars.h"

class CMainFrame;
class CChildFrame;

class CEditorApp : public CWinApp {
  public:
    explicit CEditorApp(IBackend& backend);
    ~CEditorApp() override;

    bool InitInstance() override;
    int ExitInstance() override;
    bool OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) override;

    /// Shows the About box; nothing is read back.
    void OnAppAbout();
    void OnFileOpen();
    void OnRecentFile() {}

    /// Opens the path into a new child frame; the frame, or null when it could not be opened
    /// (the frame then closes itself).
    CChildFrame* OpenInNewChild(const std::string& strPath);
    /// Opens each path that can be read into a child frame of its own, in order; a path that
    /// cannot be read is passed over without a word, as on the command line.
    void OpenReadableFiles(const std::vector<std::string>& paths);
    CMainFrame* GetMainFrame() const { return m_pMainFrame.get(); }

    UINT m_hChildMenu = 0;
    CStatusBar* m_pStatusBar = nullptr;

  private:
    void FinishOpening(CChildFrame& frame, const std::string& strPath);
    std::unique_ptr<CMainFrame> m_pMainFrame;
    static const CmdMapEntry<CEditorApp> s_commands[];
};

/// The application object, as the program's own class.
CEditorApp* GetEditorApp();
