#pragma once
// CViewCommands: the view's commands that ask the user something in a dialog.
//
// The dialogs sit a floor above the view, so the view cannot build them; its child frame offers
// every command to this target right after the view, before taking it itself. The user sees one
// routing path (view, frame, application, main frame), while the view keeps the operations these
// commands call and never learns that a dialog exists.

#include "platform/cmd_target.h"

class CByteView;

class CViewCommands : public CCmdTarget {
  public:
    explicit CViewCommands(CByteView& view) : m_view(view) {}

    bool OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) override;

    void OnEditFind();
    void OnEditReplace();
    void OnUpdateEditReplace(CCmdUI* pCmdUI);

  private:
    CByteView& m_view;
    static const CmdMapEntry<CViewCommands> s_commands[];
};
