/*
 * Holds the single application object in a file-level pointer that AfxGetApp and the Afx helpers
 * read, and runs its life as parse, InitInstance, message loop, ExitInstance; message boxes,
 * settings and status text all go through its backend.
 */
#include "platform/app.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/afx_ids.h"
#include "platform/frame.h"
#include "platform/resources.h"

namespace {

CWinApp* g_pApp = nullptr;

}  // namespace

CWinApp::CWinApp(IBackend& backend) : m_backend(backend) {
    // The newest object wins; the destructor clears the pointer only while it still points here.
    g_pApp = this;
}

CWinApp::~CWinApp() {
    if (g_pApp == this)
        g_pApp = nullptr;
}

int CWinApp::Run(int argc, const char* const* argv) {
    ParseCommandLine(argc, argv);
    // ExitInstance runs on both paths, and its result, not the loop's exit code, is returned.
    if (!InitInstance())
        return ExitInstance();
    m_backend.Run();
    return ExitInstance();
}

void CWinApp::ParseCommandLine(int argc, const char* const* argv) {
    m_strCommandLineFile.clear();
    m_commandLineFiles.clear();
    bool bSwitches = true;
    // For argv prog -x a -- -b the files are a and -b, and the command-line file is a.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A path on this system may begin with '/', so only '-' marks a switch.
        if (bSwitches && arg == "--") {
            bSwitches = false;
            continue;
        }
        if (bSwitches && arg.starts_with('-'))
            continue;
        m_commandLineFiles.emplace_back(arg);
    }
    if (!m_commandLineFiles.empty())
        m_strCommandLineFile = m_commandLineFiles.front();
}

void CWinApp::SetRegistryKey(const std::string& strKey) {
    m_backend.SetSettingsPath(strKey, LoadResString(AFX_IDS_APP_TITLE));
}

int CWinApp::GetProfileInt(const std::string& strSection, const std::string& strKey, int nDefault) {
    return m_backend.GetProfileInt(strSection, strKey, nDefault);
}

void CWinApp::WriteProfileInt(const std::string& strSection, const std::string& strKey,
                              int nValue) {
    m_backend.WriteProfileInt(strSection, strKey, nValue);
}

bool CWinApp::OnCmdMsg(UINT /*nID*/, int /*nCode*/, CCmdUI* /*pCmdUI*/, bool /*bQueryOnly*/) {
    return false;
}

CWinApp* AfxGetApp() {
    return g_pApp;
}

IBackend& AfxGetBackend() {
    if (g_pApp == nullptr) {
        // A reference must be returned, so with no application the program stops here.
        std::fputs("Octopad: the platform was used before the application object exists\n", stderr);
        std::abort();
    }
    return g_pApp->GetBackend();
}

int AfxMessageBox(const std::string& strText, UINT nType) {
    std::string strCaption = LoadResString(AFX_IDS_APP_TITLE);
    // With no title string, the caption falls back to the program name.
    if (strCaption.empty())
        strCaption = "Octopad";
    return AfxGetBackend().MessageBox({strText, strCaption, nType});
}

void AfxSetMessageString(const std::string& strText) {
    CWinApp* pApp = AfxGetApp();
    // Text sent before the main frame is set is dropped.
    if (pApp == nullptr || pApp->m_pMainWnd == nullptr)
        return;
    // A dialog or box is the active window then, and it ignores the message.
    if (pApp->GetBackend().IsModalActive())
        return;
    // In the background the main frame still takes it, so the pane is right on return.
    pApp->m_pMainWnd->OnSetMessageString(strText);
}
