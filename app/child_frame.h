#pragma once
// CChildFrame: the window of one open file, holding the one view that shows it.

#include <string>

#include "dialogs/view_commands.h"
#include "platform/frame.h"
#include "view/byte_view.h"

class CChildFrame : public CMDIChildWnd {
  public:
    /// Opens the path in the frame's view and shows the file size; false when it failed (the
    /// view has told the user).
    bool OpenInView(const std::string& strPath);

    int OnCreate() override;
    void OnClose() override;
    void OnSetFocus() override;
    void OnMDIActivate(bool bActivate, CMDIChildWnd* pActivate, CMDIChildWnd* pDeactivate) override;
    bool OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) override;

    void OnFileClose();
    void OnUpdateViewMode(CCmdUI* pCmdUI);

    CByteView m_wndView;
    /// The view's commands that run dialogs, offered each command right after the view.
    CViewCommands m_viewCommands{m_wndView};

  private:
    void ShowFileSize();
    static const CmdMapEntry<CChildFrame> s_commands[];
};
