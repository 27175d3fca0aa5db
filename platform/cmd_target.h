#pragma once
// Commands: static command tables, routing, and the enable state of menu items and buttons.

#include <cstddef>

#include "platform/types.h"

/// How a command is offered to a target.
enum CmdCode : int {
    CN_COMMAND = 0,            ///< run the command (or, with a query, only ask for a handler)
    CN_UPDATE_COMMAND_UI = -1  ///< let the update handler set the item's state
};

/// The state record of one menu item or toolbar button, filled by update handlers.
class CCmdUI {
  public:
    explicit CCmdUI(UINT id) : m_nID(id) {}

    void Enable(bool bOn = true) {
        m_bEnabled = bOn;
        m_bEnableChanged = true;
    }
    /// 0 unchecked, 1 checked.
    void SetCheck(int nCheck = 1) {
        m_nCheck = nCheck;
        m_bRadio = false;
        m_bCheckChanged = true;
    }
    /// A radio mark (a bullet instead of a tick) when on.
    void SetRadio(bool bOn = true) {
        m_nCheck = bOn ? 1 : 0;
        m_bRadio = true;
        m_bCheckChanged = true;
    }

    UINT m_nID;
    bool m_bEnabled = true;
    bool m_bEnableChanged = false;
    int m_nCheck = 0;
    bool m_bRadio = false;
    bool m_bCheckChanged = false;
};

/// Anything that can handle commands. Each class keeps a static table of its commands and
/// offers a command first to its own table, then along its routing path.
class CCmdTarget {
  public:
    virtual ~CCmdTarget() = default;

    /// Offers command nID. With CN_COMMAND and bQueryOnly false the handler runs; with
    /// bQueryOnly true it only reports whether a handler exists. With CN_UPDATE_COMMAND_UI
    /// the first update handler found is called with pCmdUI. Returns true when handled.
    virtual bool OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, bool bQueryOnly) = 0;
};

/// One row of a static command table. A null handler means "not handled here" for that form.
template <class T>
struct CmdMapEntry {
    UINT nFirst;
    UINT nLast;
    void (T::*pfnCommand)();
    void (T::*pfnUpdate)(CCmdUI*);
};

/// Offers a command to one table; returns true when an entry of the table handles it.
template <class T, std::size_t N>
bool DispatchCmdMap(T* self, const CmdMapEntry<T> (&map)[N], UINT nID, int nCode, CCmdUI* pCmdUI,
                    bool bQueryOnly) {
    for (const CmdMapEntry<T>& e : map) {
        if (nID < e.nFirst || nID > e.nLast)
            continue;
        if (nCode == CN_UPDATE_COMMAND_UI) {
            if (e.pfnUpdate == nullptr)
                continue;
            (self->*e.pfnUpdate)(pCmdUI);
            return true;
        }
        if (e.pfnCommand == nullptr)
            continue;
        if (!bQueryOnly)
            (self->*e.pfnCommand)();
        return true;
    }
    return false;
}

/// The state a menu item or button shows for a command.
struct CommandState {
    bool bEnabled = false;
    int nCheck = 0;
    bool bRadio = false;
};

/// Asks the routing path that starts at root for the state of command nID: the first update
/// handler that sets the enable state decides it; otherwise the command is enabled exactly
/// when some target handles it.
CommandState QueryCommandState(CCmdTarget& root, UINT nID);

/// Runs command nID along the routing path unless its state is disabled; returns true when it
/// ran. A command nobody handles does nothing.
bool ExecuteCommand(CCmdTarget& root, UINT nID);
