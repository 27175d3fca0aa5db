#pragma once
// The application object and the program-wide services it gives every class.

#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/cmd_target.h"

class CMDIFrameWnd;

/// The base of the application object. Exactly one exists while the program (or a test) runs;
/// AfxGetApp returns it.
class CWinApp : public CCmdTarget {
  public:
    explicit CWinApp(IBackend& backend);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    /// Runs the program: InitInstance, the message loop when it succeeded, ExitInstance.
    int Run(int argc, const char* const* argv);

    virtual bool InitInstance() { return true; }
    virtual int ExitInstance() { return 0; }

    /// The first command-line argument that is not a switch, or empty.
    const std::string& GetCommandLineFile() const { return m_strCommandLineFile; }
    /// Every command-line argument that is not a switch, in order ("--" ends the switches).
    const std::vector<std::string>& GetCommandLineFiles() const { return m_commandLineFiles; }
    void ParseCommandLine(int argc, const char* const* argv);

    void SetRegistryKey(const std::string& strKey);
    int GetProfileInt(const std::string& strSection, const std::string& strKey, int nDefault);
    void WriteProfileInt(const std::string& strSection, const std::string& strKey, int nValue);

    IBackend& GetBackend() const { return m_backend; }
    CMDIFrameWnd* m_pMainWnd = nullptr;

    bool OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) override;

  private:
    IBackend& m_backend;
    std::string m_strCommandLineFile;
    std::vector<std::string> m_commandLineFiles;
};

/// The application object, or null when none exists.
CWinApp* AfxGetApp();
IBackend& AfxGetBackend();
/// Shows a message box captioned with the application title; returns the button pressed.
int AfxMessageBox(const std::string& strText, UINT nType);
/// Sends text to the active top-level window as its message-pane text; dropped while a
/// dialog or message box is active.
void AfxSetMessageString(const std::string& strText);
