#include "dialogs/view_commands.h"

#include <algorithm>

#include "dialogs/find_data_dlg.h"
#include "dialogs/replace_data_dlg.h"
#include "model/cp1252.h"
#include "platform/afx_ids.h"
#include "platform/app.h"
#include "res/resource.h"
#include "view/byte_view.h"

const CmdMapEntry<CViewCommands> CViewCommands::s_commands[] = {
    {ID_EDIT_FIND, ID_EDIT_FIND, &CViewCommands::OnEditFind, nullptr},
    {ID_EDIT_REPLACE, ID_EDIT_REPLACE, &CViewCommands::OnEditReplace,
     &CViewCommands::OnUpdateEditReplace},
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
