#include "dialogs/view_commands.h"

#include "res/resource.h"
#include "view/byte_view.h"

const CmdMapEntry<CViewCommands> CViewCommands::s_commands[] = {
    {0, 0, nullptr, nullptr},  // no command yet; the first row only keeps the table non-empty
};

bool CViewCommands::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) {
    // Only commands of the open file come here: without one, the view has nothing to work on.
    if (!m_view.m_file.IsOpen())
        return false;
    return DispatchCmdMap(this, s_commands, nID, nCode, pCmdUI, bQueryOnly);
}
