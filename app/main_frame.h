#pragma once
// CMainFrame: the one top-level window, with the toolbar, the status bar and the child frames.

#include "platform/control_bars.h"
#include "platform/frame.h"

class CMainFrame : public CMDIFrameWnd {
  public:
    int OnCreate() override;
    void OnClose() override;
    /// Coming back to the program, the active file is looked at on disk.
    void OnActivateApp(bool bActive) override;
    /// Opens the dropped files as the command line does.
    void OnDropFiles(const std::vector<std::string>& paths) override;
    bool OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) override;

    /// Names the program in the caption, and after it the file at strPath unless that is empty.
    void ShowFileInCaption(const std::string& strPath);

    void OnToolsHexCalc();
    void OnToolsBaseConv();

    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
    CReBar m_wndReBar;

  private:
    void StorePlacement();
    bool QuerySaveAll();
    static const CmdMapEntry<CMainFrame> s_commands[];
};
