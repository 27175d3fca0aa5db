#pragma once
// CEditorApp: start-up, opening files, and exit.

#include <memory>
#include <string>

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

    void OnFileOpen();
    void OnRecentFile() {}

    /// Opens the path into a new child frame; the frame, or null when it could not be opened
    /// (the frame then closes itself).
    CChildFrame* OpenInNewChild(const std::string& strPath);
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
