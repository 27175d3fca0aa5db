/*
 * Starts the program and opens files into child frames from the command line, the Open dialog and
 * dropped files (through OpenReadableFiles). InitInstance must run first: it builds the main frame
 * and sets the child menu and the status-bar pointer that child frames read. Every open goes
 * through OpenInNewChild, which makes a frame and opens the file in its view. On success the path
 * goes into the frame's title and the main caption; on failure the frame is closed.
 */
#include "app/editor_app.h"

#include "app/child_frame.h"
#include "app/main_frame.h"
#include "app/placement_settings.h"
#include "app/write_signals.h"
#include "dialogs/about_dlg.h"
#include "model/byte_file.h"
#include "res/resource.h"
#include "view/view_font.h"

namespace {

// The command-line file is opened only when it can be read; anything else is ignored quietly.
bool IsReadableFile(const std::string& strPath) {
    // Only whether Open fails matters, so a file that opens read-only still counts; the empty
    // check short-circuits, so Open never sees an empty path.
    ByteFile probe;
    return !strPath.empty() && probe.Open(strPath) != ByteFile::OpenResult::Failed;
}

}  // namespace

const CmdMapEntry<CEditorApp> CEditorApp::s_commands[] = {
    {ID_APP_ABOUT, ID_APP_ABOUT, &CEditorApp::OnAppAbout, nullptr},
    {ID_FILE_OPEN, ID_FILE_OPEN, &CEditorApp::OnFileOpen, nullptr},
    {ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, &CEditorApp::OnRecentFile, nullptr},
};

CEditorApp::CEditorApp(IBackend& backend) : CWinApp(backend) {}

CEditorApp::~CEditorApp() = default;

CEditorApp* GetEditorApp() {
    return static_cast<CEditorApp*>(AfxGetApp());
}

bool CEditorApp::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) {
    return DispatchCmdMap(this, s_commands, nID, nCode, pCmdUI, bQueryOnly) ||
           CWinApp::OnCmdMsg(nID, nCode, pCmdUI, bQueryOnly);
}

bool CEditorApp::InitInstance() {
    // Done before any file is opened, so a write that would raise these signals fails with an
    // error instead.
    IgnoreWriteSignals();
    SetRegistryKey("Corvanel Applications");
    CreateViewFont();
    m_pMainFrame = std::make_unique<CMainFrame>();
    m_pMainWnd = m_pMainFrame.get();
    if (!m_pMainFrame->LoadFrame(IDR_MAINFRAME))
        return false;
    // Set before any child exists, because OpenInNewChild hands it to each new frame.
    m_hChildMenu = IDR_BYTEFRAME;
    const WINDOWPLACEMENT wp = ReadPlacementSettings();
    m_pMainFrame->SetWindowPlacement(wp);
    m_pMainFrame->ShowWindow(wp.showCmd);
    // Stays null until here; child frames test it for null before writing panes.
    m_pStatusBar = &m_pMainFrame->m_wndStatusBar;
    // Opened last, once the frame, its menu and its status bar are ready.
    OpenReadableFiles(GetCommandLineFiles());
    return true;
}

int CEditorApp::ExitInstance() {
    DeleteViewFont();
    return CWinApp::ExitInstance();
}

void CEditorApp::OpenReadableFiles(const std::vector<std::string>& paths) {
    for (const std::string& strPath : paths) {
        if (IsReadableFile(strPath))
            OpenInNewChild(strPath);
    }
}

void CEditorApp::OnAppAbout() {
    CAboutDlg dlg;
    dlg.DoModal();
}

void CEditorApp::OnFileOpen() {
    const std::optional<std::string> path = GetBackend().GetOpenFileName("All files(*.*)", "*.*");
    if (!path)
        return;
    OpenInNewChild(*path);
}

CChildFrame* CEditorApp::OpenInNewChild(const std::string& strPath) {
    CMDIChildWnd* pNew =
        m_pMainFrame->CreateNewChild([] { return std::make_unique<CChildFrame>(); }, m_hChildMenu);
    // The factory above only makes CChildFrame, so the cast holds; null means no frame was made.
    auto* pFrame = static_cast<CChildFrame*>(pNew);
    if (pFrame == nullptr)
        return nullptr;
    if (!pFrame->OpenInView(strPath)) {
        // The frame already exists, so it is closed rather than left empty, and the caller gets
        // null.
        pFrame->PostClose();
        return nullptr;
    }
    FinishOpening(*pFrame, strPath);
    return pFrame;
}

void CEditorApp::FinishOpening(CChildFrame& frame, const std::string& strPath) {
    // Sets the title again after the open, and the main caption follows the file just opened.
    frame.SetTitle(strPath);
    frame.SetWindowText(strPath);
    m_pMainFrame->ShowFileInCaption(strPath);
}
