/*
 * Builds the top-level window's bars, routes commands, and lets the program close only once every
 * frame's unsaved changes are answered. Commands go first to the base frame, which reaches the
 * active child, its view and the application, and only then to this frame's two Tools entries.
 * Each Tools entry starts a companion program. Closing asks each changed child in turn, then
 * stores the window placement for the next start. Program activation and dropped files are handed
 * on to the active view's disk check and to the application's open path.
 */
#include "app/main_frame.h"

#include "app/child_frame.h"
#include "app/companion_programs.h"
#include "app/editor_app.h"
#include "app/placement_settings.h"
#include "platform/app.h"
#include "platform/resources.h"
#include "res/resource.h"

namespace {

// Pane order matters: child frames write to panes by index, with 0 for messages and 1 for the file
// size.
const UINT s_indicators[] = {
    ID_SEPARATOR, ID_INDICATOR_FILESIZE, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL,
};

}  // namespace

const CmdMapEntry<CMainFrame> CMainFrame::s_commands[] = {
    {ID_TOOLS_BASECONV, ID_TOOLS_BASECONV, &CMainFrame::OnToolsBaseConv, nullptr},
    {ID_TOOLS_HEXCALC, ID_TOOLS_HEXCALC, &CMainFrame::OnToolsHexCalc, nullptr},
};

bool CMainFrame::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) {
    // The active child frame, its view and the application come first; the frame's own
    // commands last.
    return CMDIFrameWnd::OnCmdMsg(nID, nCode, pCmdUI, bQueryOnly) ||
           DispatchCmdMap(this, s_commands, nID, nCode, pCmdUI, bQueryOnly);
}

int CMainFrame::OnCreate() {
    if (CMDIFrameWnd::OnCreate() == -1)
        return -1;
    // Any bar that fails to be made stops creation with -1 after a warning; the toolbar is made
    // first so the rebar can hold it.
    if (!m_wndToolBar.CreateEx(this) || !m_wndToolBar.LoadToolBar(IDR_MAINFRAME)) {
        AfxMessageBox("Failed to create toolbar\n", MB_OK | MB_ICONWARNING);
        return -1;
    }
    if (!m_wndReBar.Create(this) || !m_wndReBar.AddBar(&m_wndToolBar)) {
        AfxMessageBox("Failed to create rebar\n", MB_OK | MB_ICONWARNING);
        return -1;
    }
    if (!m_wndStatusBar.Create(this) ||
        !m_wndStatusBar.SetIndicators(s_indicators, static_cast<int>(std::size(s_indicators)))) {
        AfxMessageBox("Failed to create status bar\n", MB_OK | MB_ICONWARNING);
        return -1;
    }
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    return 0;
}

// Every frame with unsaved changes is asked about them in turn, shown while it asks; Cancel, or
// a save that fails, keeps the program and everything in it.
bool CMainFrame::QuerySaveAll() {
    for (CMDIChildWnd* pChild : GetChildFrames()) {
        // The application makes every child as a CChildFrame, so the cast holds.
        auto* pFrame = static_cast<CChildFrame*>(pChild);
        if (!pFrame->m_wndView.HasPendingChanges())
            continue;
        // Brought to the front first, so the user sees which file the question is about.
        pFrame->MDIActivate();
        if (!pFrame->m_wndView.QuerySaveChanges())
            return false;
    }
    return true;
}

void CMainFrame::OnClose() {
    if (!QuerySaveAll())
        return;
    // Stored only once closing is certain, so a cancelled close writes nothing.
    StorePlacement();
    CMDIFrameWnd::OnClose();
}

void CMainFrame::OnActivateApp(bool bActive) {
    if (!bActive)
        return;
    // Null when no child is open, and then nothing is checked.
    if (auto* pFrame = static_cast<CChildFrame*>(MDIGetActive()))
        pFrame->m_wndView.CheckFileOnDisk();
}

void CMainFrame::OnDropFiles(const std::vector<std::string>& paths) {
    GetEditorApp()->OpenReadableFiles(paths);
}

void CMainFrame::StorePlacement() {
    WritePlacementSettings(GetWindowPlacement());
}

void CMainFrame::OnToolsHexCalc() {
    StartCompanionProgram("abacus.dat");
}

void CMainFrame::OnToolsBaseConv() {
    StartCompanionProgram("radix.dat");
}

void CMainFrame::ShowFileInCaption(const std::string& strPath) {
    // For path /tmp/a.bin the caption is the title followed by " - /tmp/a.bin"; an empty path
    // leaves the title alone.
    const std::string strTitle = LoadResString(AFX_IDS_APP_TITLE);
    SetWindowText(strPath.empty() ? strTitle : strTitle + " - " + strPath);
}
