#include "app/child_frame.h"

#include "app/editor_app.h"
#include "app/main_frame.h"
#include "res/resource.h"

const CmdMapEntry<CChildFrame> CChildFrame::s_commands[] = {
    {ID_FILE_CLOSE, ID_FILE_CLOSE, &CChildFrame::OnFileClose, nullptr},
    {ID_VIEW_HEX, ID_VIEW_TEXT, nullptr, &CChildFrame::OnUpdateViewMode},
};

bool CChildFrame::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) {
    // The view has the first say on every command, then its dialog commands, then the frame,
    // then the application.
    if (m_wndView.OnCmdMsg(nID, nCode, pCmdUI, bQueryOnly) ||
        m_viewCommands.OnCmdMsg(nID, nCode, pCmdUI, bQueryOnly))
        return true;
    return DispatchCmdMap(this, s_commands, nID, nCode, pCmdUI, bQueryOnly) ||
           CMDIChildWnd::OnCmdMsg(nID, nCode, pCmdUI, bQueryOnly);
}

int CChildFrame::OnCreate() {
    if (CMDIChildWnd::OnCreate() == -1)
        return -1;
    m_wndView.Create(this, AFX_IDW_PANE_FIRST);
    m_wndView.m_onFileSizeChanged = [this] { ShowFileSize(); };
    return 0;
}

bool CChildFrame::OpenInView(const std::string& strPath) {
    SetTitle(strPath);
    if (!m_wndView.OpenFile(strPath))
        return false;
    SetTitle(strPath);
    ShowFileSize();
    return true;
}

void CChildFrame::ShowFileSize() {
    CStatusBar* pStatusBar = GetEditorApp()->m_pStatusBar;
    if (pStatusBar == nullptr)
        return;
    pStatusBar->SetPaneText(1, "File size: " + m_wndView.FormatOffset(m_wndView.m_nFileSize) + "h");
}

void CChildFrame::OnFileClose() {
    SendClose();
}

void CChildFrame::OnClose() {
    if (!m_wndView.QuerySaveChanges())
        return;
    if (CStatusBar* pStatusBar = GetEditorApp()->m_pStatusBar) {
        pStatusBar->SetPaneText(1, "");
        pStatusBar->SetPaneText(0, "");
    }
    CMainFrame* pMainFrame = GetEditorApp()->GetMainFrame();
    CMDIChildWnd::OnClose();  // destroys this frame
    // The caption shows the active file; with none left it names the program alone.
    if (pMainFrame != nullptr && pMainFrame->MDIGetActive() == nullptr)
        pMainFrame->ShowFileInCaption("");
}

void CChildFrame::OnSetFocus() {
    CMDIChildWnd::OnSetFocus();
    m_wndView.SetFocus();
}

void CChildFrame::OnMDIActivate(bool bActivate, CMDIChildWnd* pActivate,
                                CMDIChildWnd* pDeactivate) {
    CMDIChildWnd::OnMDIActivate(bActivate, pActivate, pDeactivate);
    if (!bActivate)
        return;
    m_wndView.UpdateCaret();
    ShowFileSize();
    // The caption follows the active file; a frame still opening has no file to show yet.
    if (m_wndView.m_file.IsOpen())
        GetEditorApp()->GetMainFrame()->ShowFileInCaption(m_wndView.m_strPath);
    // Whatever happened to the file while another frame was in front is told now.
    m_wndView.CheckFileOnDisk();
}

void CChildFrame::OnUpdateViewMode(CCmdUI* pCmdUI) {
    // Only the mark is set: the enable state follows from the view handling all four modes.
    pCmdUI->SetRadio(pCmdUI->m_nID == m_wndView.GetModeCommand());
}
