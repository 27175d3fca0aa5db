#pragma once
// The menu bar, built from a menu resource in one loop.

#include <QPointer>
#include <vector>

#include "platform/resources.h"
#include "platform/types.h"

class QAction;
class QMenu;
class QWidget;
class QtMainWindow;

/// The menus of the main window. Each item carries its command id; a popup brings its items up
/// to date from the commands' routing path as it drops down, hovering an item shows its prompt,
/// and the popup holding the window arrangement commands lists the open child frames last.
class QtMenuBar {
  public:
    explicit QtMenuBar(QtMainWindow& window) : m_window(window) {}
    ~QtMenuBar() = default;
    QtMenuBar(const QtMenuBar&) = delete;
    QtMenuBar& operator=(const QtMenuBar&) = delete;

    /// Shows menu resource nID in the bar; the menus are rebuilt only when nID changes.
    void Show(UINT nID);
    /// Removes every menu from the bar.
    void Clear();

  private:
    void AddItems(QWidget& target, const std::vector<MenuItemDef>& items);
    QMenu* MakePopup(const MenuItemDef& def, QWidget* pParent);
    QAction* MakeCommand(const MenuItemDef& def, QWidget* pParent);
    void UpdateItems(QMenu& menu);
    void ListChildFrames(QMenu& menu);

    QtMainWindow& m_window;
    UINT m_nShown = 0;
    std::vector<QPointer<QMenu>> m_menus;                // the bar's popups, owned here
    std::vector<QPointer<QAction>> m_childFrameActions;  // the window list, rebuilt on each drop
};
