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
    /// Prints up to 300 rows from the top row of the view on the printer the person chooses.
    void OnFilePrint();
    void OnEditReplace();
    void OnUpdateEditReplace(CCmdUI* pCmdUI);
    /// Asks how many bytes to copy from the start of the selection (the caret byte when there
    /// is none, which the selection then collapses onto) and puts them on the clipboard.
    void OnEditCopy();
    /// Asks for an offset and puts the caret there, at most on the last byte, scrolling only
    /// when it would be off screen. Does nothing in an empty file.
    void OnViewJump();

  private:
    CByteView& m_view;
    static const CmdMapEntry<CViewCommands> s_commands[];
};
