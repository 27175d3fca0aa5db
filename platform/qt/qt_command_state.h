#pragma once
// How a menu item or toolbar button shows the state the layer gives a command.

#include <QAction>
#include <QActionGroup>

#include "platform/cmd_target.h"

/// Applies enabled, checked and radio state to an action. A checked radio item sits in an
/// exclusive group of its own, which is what makes the style draw a bullet instead of a tick.
inline void ApplyCommandState(QAction& action, const CommandState& state) {
    action.setEnabled(state.bEnabled);
    QActionGroup* pGroup = action.actionGroup();
    if (state.bRadio && pGroup == nullptr) {
        pGroup = new QActionGroup(&action);
        pGroup->addAction(&action);
    } else if (!state.bRadio && pGroup != nullptr) {
        pGroup->removeAction(&action);
        delete pGroup;
    }
    action.setCheckable(state.nCheck != 0);
    action.setChecked(state.nCheck != 0);
}
