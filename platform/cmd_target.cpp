#include "platform/cmd_target.h"

CommandState QueryCommandState(CCmdTarget& root, UINT nID) {
    CCmdUI ui(nID);
    const bool bUpdated = root.OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &ui, false);
    CommandState state;
    // An update handler that leaves the enable state alone falls back to "is it handled".
    if (bUpdated && ui.m_bEnableChanged) {
        state.bEnabled = ui.m_bEnabled;
    } else {
        state.bEnabled = root.OnCmdMsg(nID, CN_COMMAND, nullptr, true);
    }
    if (bUpdated && ui.m_bCheckChanged) {
        state.nCheck = ui.m_nCheck;
        state.bRadio = ui.m_bRadio;
    }
    return state;
}

bool ExecuteCommand(CCmdTarget& root, UINT nID) {
    // The update handler is asked again right before running, whatever the item showed.
    if (!QueryCommandState(root, nID).bEnabled)
        return false;
    return root.OnCmdMsg(nID, CN_COMMAND, nullptr, false);
}
