#include "platform/qt/qt_menus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/afx_ids.h"
#include "platform/cmd_target.h"
#include "platform/frame.h"
#include "platform/qt/qt_command_state.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_main_frame.h"
#include "platform/window_list.h"

namespace {

/// The window popup is the one that holds the arrangement commands.
bool HoldsWindowCommands(const MenuItemDef& popup) {
    for (const MenuItemDef& item : popup.items) {
        if (item.nID >= ID_WINDOW_ARRANGE && item.nID <= ID_WINDOW_TILE_VERT)
            return true;
    }
    return false;
}

}  // namespace

void QtMenuBar::Show(UINT nID) {
    // Every activation of a child frame asks again for the menu it already shows.
    if (nID == m_nShown && !m_menus.empty())
        return;
    Clear();
    AddItems(*m_window.menuBar(), LoadMenuResource(nID));
    m_nShown = nID;
}

void QtMenuBar::Clear() {
    // QMenuBar::clear() drops the popups' entries but not the popups. A popup may be the one
    // whose command is running, so it goes once control is back in the event loop.
    m_window.menuBar()->clear();
    for (const QPointer<QMenu>& pMenu : m_menus) {
        if (pMenu != nullptr)
            pMenu->deleteLater();
    }
    m_menus.clear();
    m_childFrameActions.clear();
    m_nShown = 0;
}

void QtMenuBar::AddItems(QWidget& target, const std::vector<MenuItemDef>& items) {
    for (const MenuItemDef& item : items) {
        if (item.IsPopup()) {
            QMenu* pPopup = MakePopup(item, &target);
            target.addAction(pPopup->menuAction());
        } else if (item.IsSeparator()) {
            auto* pSeparator = new QAction(&target);
            pSeparator->setSeparator(true);
            target.addAction(pSeparator);
        } else {
            target.addAction(MakeCommand(item, &target));
        }
    }
}

QMenu* QtMenuBar::MakePopup(const MenuItemDef& def, QWidget* pParent) {
    // The bar's own popups hang on the window so that Clear owns their lifetime.
    const bool bTopLevel = pParent == m_window.menuBar();
    auto* pMenu = new QMenu(ToQString(def.strCaption), bTopLevel ? &m_window : pParent);
    if (bTopLevel)
        m_menus.emplace_back(pMenu);
    AddItems(*pMenu, def.items);
    const bool bWindowList = HoldsWindowCommands(def);
    QObject::connect(pMenu, &QMenu::aboutToShow, pMenu, [this, pMenu, bWindowList] {
        UpdateItems(*pMenu);
        if (bWindowList)
            ListChildFrames(*pMenu);
    });
    QObject::connect(pMenu, &QMenu::aboutToHide, pMenu, [this] { m_window.ShowIdlePrompt(); });
    return pMenu;
}

QAction* QtMenuBar::MakeCommand(const MenuItemDef& def, QWidget* pParent) {
    // The caption's "\t" puts the key text in the menu's shortcut column; the keys themselves
    // go through the accelerator table, so the action gets no shortcut of its own.
    auto* pAction = new QAction(ToQString(def.strCaption), pParent);
    const UINT nID = def.nID;
    pAction->setData(nID);
    QObject::connect(pAction, &QAction::hovered, pAction,
                     [this, nID] { m_window.ShowPrompt(nID); });
    QObject::connect(pAction, &QAction::triggered, pAction,
                     [this, nID] { m_window.PostCommand(nID); });
    return pAction;
}

void QtMenuBar::UpdateItems(QMenu& menu) {
    CMDIFrameWnd* pFrame = m_window.GetFrame();
    if (pFrame == nullptr)
        return;
    for (QAction* pAction : menu.actions()) {
        if (pAction->isSeparator() || pAction->menu() != nullptr || !pAction->data().isValid()) {
            continue;
        }
        ApplyCommandState(*pAction, QueryCommandState(*pFrame, pAction->data().toUInt()));
    }
}

void QtMenuBar::ListChildFrames(QMenu& menu) {
    for (const QPointer<QAction>& pAction : m_childFrameActions)
        delete pAction;
    m_childFrameActions.clear();
    CMDIFrameWnd* pFrame = m_window.GetFrame();
    if (pFrame == nullptr)
        return;
    const std::vector<CMDIChildWnd*> children = pFrame->GetChildFrames();
    if (children.empty())
        return;
    m_childFrameActions.emplace_back(menu.addSeparator());
    int nNumber = 0;
    for (CMDIChildWnd* pChild : children) {
        QAction* pAction =
            menu.addAction(ToQString(WindowListCaption(++nNumber, pChild->GetWindowText())));
        pAction->setCheckable(true);
        pAction->setChecked(pChild == pFrame->MDIGetActive());
        QObject::connect(pAction, &QAction::triggered, pAction, [this, pChild] {
            m_window.PostToFrame([pChild](CMDIFrameWnd& frame) {
                if (frame.IsChildFrame(pChild))
                    pChild->MDIActivate();
            });
        });
        m_childFrameActions.emplace_back(pAction);
    }
}
