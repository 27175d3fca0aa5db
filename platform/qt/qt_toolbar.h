#pragma once
// The toolbar: one button per slot of a toolbar resource, brought up to date while idle.

#include <QToolBar>

#include "platform/types.h"

class CCmdTarget;
class QtMainWindow;

class QtToolBar : public QToolBar {
  public:
    /// Builds the buttons of toolbar resource nID: a separator for slot 0, otherwise a button
    /// with the command's image, its tip (field 1 of its string) and its prompt on hover.
    QtToolBar(QtMainWindow& window, UINT nID);

    /// Sets each button's enabled and checked state from the commands' routing path.
    void RefreshStates(CCmdTarget& root);

  protected:
    void leaveEvent(QEvent* pEvent) override;

  private:
    void AddButton(UINT nCommand);

    QtMainWindow& m_window;
};
