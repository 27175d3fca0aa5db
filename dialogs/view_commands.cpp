#include "dialogs/view_commands.h"

#include <algorithm>

#include "dialogs/copy_bytes_dlg.h"
#include "dialogs/find_data_dlg.h"
#include "dialogs/jump_dlg.h"
#include "dialogs/offset_text.h"
#include "dialogs/print_view.h"
#include "dialogs/replace_data_dlg.h"
#include "model/cp1252.h"
#include "platform/afx_ids.h"
#include "platform/app.h"
#include "platform/print.h"
#include "res/resource.h"
#include "view/byte_view.h"

const CmdMapEntry<CViewCommands> CViewCommands::s_commands[] = {
    {ID_EDIT_FIND, ID_EDIT_FIND, &CViewCommands::OnEditFind, nullptr},
    {ID_FILE_PRINT, ID_FILE_PRINT, &CViewCommands::OnFilePrint, nullptr},
    {ID_EDIT_REPLACE, ID_EDIT_REPLACE, &CViewCommands::OnEditReplace,
     &CViewCommands::OnUpdateEditReplace},
    {ID_EDIT_COPY, ID_EDIT_COPY, &CViewCommands::OnEditCopy, nullptr},
    {ID_VIEW_JUMP, ID_VIEW_JUMP, &CViewCommands::OnViewJump, nullptr},
};

bool CViewCommands::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) {
    // Only commands of the open file come here: without one, the view has nothing to work on.
    if (!m_view.m_file.IsOpen())
        return false;
    return DispatchCmdMap(this, s_commands, nID, nCode, pCmdUI, bQueryOnly);
}

void CViewCommands::OnEditFind() {
    CFindDataDlg dlg(&m_view);
    dlg.SetPattern(m_view.m_strFind, m_view.m_nFindKind);
    if (dlg.DoModal() == IDOK && !dlg.GetPattern().empty()) {
        // Stored before the search, so Find next repeats it whether or not it is found.
        m_view.m_strFind = dlg.GetPattern();
        m_view.m_nFindKind = dlg.GetKind();
        FileOffset nOffset = 0;
        if (m_view.FindAfterCaret(m_view.m_strFind, m_view.FindCase(), nOffset)) {
            // Hex bytes are best seen as hex; the mode changes before the caret moves, so the
            // view keeps its place until the match is shown.
            if (m_view.m_nFindKind == FIND_KIND_HEX && m_view.m_nMode != MODE_HEX)
                m_view.SetMode(MODE_HEX);
            m_view.ShowMatch(nOffset);
        }
    }
    m_view.UpdateCaret();
}

void CViewCommands::OnFilePrint() {
    const std::unique_ptr<IPrintJob> pJob = AfxGetBackend().GetPrintService().DoPrintDialog();
    if (pJob)
        PrintViewRows(m_view, *pJob);
}

void CViewCommands::OnEditReplace() {
    CReplaceDataDlg dlg(&m_view);
    dlg.m_strFindWhat = Cp1252ToUtf8(m_view.m_strReplFind);
    dlg.m_strReplaceWith = Cp1252ToUtf8(m_view.m_strReplWith);
    if (dlg.DoModal() == IDOK && !dlg.GetFindBytes().empty()) {
        m_view.m_strReplFind = dlg.GetFindBytes();
        m_view.m_strReplWith = dlg.GetReplaceBytes();
        FileOffset nOffset = 0;
        if (m_view.FindAfterCaret(m_view.m_strReplFind, SearchCase::IgnoreAsciiCase, nOffset)) {
            // Never longer than the match, so the file keeps its length.
            const std::size_t n =
                std::min(m_view.m_strReplFind.size(), m_view.m_strReplWith.size());
            m_view.ReplaceBytes(nOffset, m_view.m_strReplWith.substr(0, n));
        }
    }
    m_view.UpdateCaret();
}

void CViewCommands::OnUpdateEditReplace(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!m_view.m_bReadOnly);
}

void CViewCommands::OnEditCopy() {
    CByteView& view = m_view;
    // An empty selection moves onto the caret and stays there, whatever the answer.
    if (view.m_sel.IsEmpty())
        view.m_sel.CollapseTo(view.m_nCaret);
    const FileOffset nStart = view.m_sel.Low();
    const bool bEmpty = view.m_sel.IsEmpty();
    // The end offset is exclusive: the dialog proposes the selected bytes, or the caret byte.
    const FileOffset nEnd = bEmpty ? view.m_nCaret + 1 : view.m_sel.High();
    // The end of a file of exactly 4 GiB needs a ninth digit, so the field widens with it.
    const int nDigits = nEnd > 0xFFFFFFFFu ? 16 : view.GetOffsetDigits();
    CCopyBytesDlg dlg(&view, nDigits);
    dlg.m_strTo = CByteView::FormatOffset(nEnd, nDigits);
    dlg.m_nCount = bEmpty ? 1 : static_cast<std::int64_t>(nEnd - nStart);
    if (dlg.DoModal() == IDOK)
        view.CopyToClipboard(nStart, dlg.GetByteCount(nStart, view.m_nFileSize));
    view.UpdateCaret();
}

void CViewCommands::OnViewJump() {
    CByteView& view = m_view;
    if (view.m_nFileSize == 0)
        return;  // no byte to put the caret on
    CJumpDlg dlg(&view, view.GetOffsetDigits());
    dlg.m_strOffset = view.FormatOffset(view.m_nCaret);
    if (dlg.DoModal() != IDOK)
        return;
    view.m_nCaret = std::min(ParseHexOffset(dlg.m_strOffset), view.m_nFileSize - 1);
    // Scrolls only when the caret is off screen.
    if (view.IsOnScreen(view.m_nCaret) || !view.EnsureVisible(view.m_nCaret))
        view.UpdateCaret();
}
