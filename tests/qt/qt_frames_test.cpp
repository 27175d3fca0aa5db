// The main window and its parts: menus, toolbar, status panes, child frames, closing.

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <algorithm>

#include "platform/qt/qt_main_frame.h"
#include "platform/qt/qt_toolbar.h"
#include "platform/qt/qt_view_widget.h"
#include "platform/resources.h"
#include "tests/qt/qt_test_program.h"

namespace {

/// The items of menu resource nMenu's popup that holds command nID (none when no popup does).
std::vector<MenuItemDef> ResourcePopupWith(UINT nMenu, UINT nID) {
    // Scans the resource's popups in order and returns the items of the first one that contains
    // nID; for IDR_BYTEFRAME with ID_WINDOW_CASCADE, this gives the item count the window-list
    // test compares the live popup against.
    for (const MenuItemDef& popup : LoadMenuResource(nMenu)) {
        const auto it = std::find_if(popup.items.begin(), popup.items.end(),
                                     [nID](const MenuItemDef& item) { return item.nID == nID; });
        if (it != popup.items.end())
            return popup.items;
    }
    return {};
}

/// The bar's popup holding command nID, or null.
QMenu* PopupWith(const QMenuBar& bar, UINT nID) {
    // Each title action carries its popup through menu(). Items are matched by the command ID kept
    // in their data, so titles without a popup are skipped.
    for (const QAction* pTitle : bar.actions()) {
        QMenu* pMenu = pTitle->menu();
        if (pMenu == nullptr)
            continue;
        for (const QAction* pAction : pMenu->actions()) {
            // Checking isValid first matters: an invalid QVariant converts to 0, so without it, a
            // lookup for ID 0 would match every action that has no data.
            if (pAction->data().isValid() && pAction->data().toUInt() == nID)
                return pMenu;
        }
    }
    return nullptr;
}

// Only the owner's direct actions are searched, in a popup or on the toolbar. Null means no match,
// and callers that dereference the result depend on the ID being there.
QAction* ActionOf(const QWidget& owner, UINT nID) {
    for (QAction* pAction : owner.actions()) {
        if (pAction->data().isValid() && pAction->data().toUInt() == nID)
            return pAction;
    }
    return nullptr;
}

/// Drops a popup down the way the bar does, as far as the program can tell.
void DropDown(QMenu& menu) {
    // Only the signal is emitted, so the popup is never shown; the program's update hooked to
    // aboutToShow still runs, and emitting it twice runs that work twice.
    emit menu.aboutToShow();
}

// Pane 0 is where the tests expect prompts and the idle message.
std::string PaneText(QtTestProgram& program, int nIndex) {
    return program.MainWindow().GetStatusPanes().GetText(nIndex).toStdString();
}

// Each test builds its own started program in m_program, so menus, log and child frames never
// carry over from one test to the next.
class QtFramesTest : public ::testing::Test {
  protected:
    QMenuBar& MenuBar() { return *m_program.MainWindow().menuBar(); }

    QtTestProgram m_program;
};

// The bar's titles must match the main frame's resource with no child open, switch to
// IDR_BYTEFRAME's titles while a child is active, and switch back after it closes.
TEST_F(QtFramesTest, MenuBarFollowsWhetherAChildFrameIsActive) {
    EXPECT_EQ(MenuTitles(MenuBar()), ResourceTitles(IDR_MAINFRAME));

    TestChildFrame* pChild = m_program.OpenChild("a.bin");
    ASSERT_NE(pChild, nullptr);
    EXPECT_EQ(MenuTitles(MenuBar()), ResourceTitles(IDR_BYTEFRAME));
    // Clearing the log leaves only the events caused by the close below.
    m_program.m_log.clear();

    // The close box asks the frame, which closes, and the main frame's menu comes back.
    QMdiSubWindow* pWindow = m_program.MainWindow().GetMdiArea().subWindowList().constFirst();
    // Closing the Qt sub-window must go through the frame: the log shows the frame's close
    // handling and then its destruction, in that order.
    pWindow->close();
    EXPECT_EQ(m_program.m_log, (EventLog{"a.bin:close", "a.bin-"}));
    EXPECT_TRUE(m_program.m_frame.GetChildFrames().empty());
    EXPECT_EQ(MenuTitles(MenuBar()), ResourceTitles(IDR_MAINFRAME));
    // The frame list is empty right away, but the sub-window can stay listed until queued events
    // run, so the MDI area is checked only after a short wait.
    QTest::qWait(1);
    EXPECT_TRUE(m_program.MainWindow().GetMdiArea().subWindowList().isEmpty());
}

TEST_F(QtFramesTest, PopupTakesItsItemsStateWhenItDropsDown) {
    ASSERT_NE(m_program.OpenChild("a.bin"), nullptr);
    m_program.m_log.clear();
    // Both popups are found by a command they hold rather than by title, so a caption change does
    // not break the test.
    QMenu* pEdit = PopupWith(MenuBar(), ID_EDIT_UNDO);
    QMenu* pView = PopupWith(MenuBar(), ID_VIEW_HEX);
    ASSERT_TRUE(pEdit != nullptr && pView != nullptr);
    // Item state is refreshed when a popup drops down, so both popups are dropped before any
    // enabled or checked state is read.
    DropDown(*pEdit);
    DropDown(*pView);

    QAction* pUndo = ActionOf(*pEdit, ID_EDIT_UNDO);
    EXPECT_TRUE(pUndo->isEnabled());
    EXPECT_FALSE(ActionOf(*pEdit, ID_EDIT_TRUNCATE)->isEnabled()) << "nobody handles it";
    EXPECT_TRUE(ActionOf(*pView, ID_VIEW_TOOLBAR)->isChecked());
    QAction* pHex = ActionOf(*pView, ID_VIEW_HEX);
    EXPECT_TRUE(pHex->isChecked());
    // Hex and Dec must share one exclusive group; checking one unchecks the other, and Dec is
    // expected unchecked.
    ASSERT_NE(pHex->actionGroup(), nullptr) << "a radio mark, not a tick";
    EXPECT_TRUE(pHex->actionGroup()->isExclusive());
    EXPECT_FALSE(ActionOf(*pView, ID_VIEW_DEC)->isChecked());

    // The key text is shown from the caption; the key itself belongs to the accelerator table.
    EXPECT_EQ(pUndo->text(), QStringLiteral("&Undo\tCtrl+Z"));
    EXPECT_TRUE(pUndo->shortcut().isEmpty());

    // Hovering puts field 0 of the command's string resource into pane 0; hiding the popup puts
    // the idle message back.
    emit pUndo->hovered();
    EXPECT_EQ(PaneText(m_program, 0), ResStringField(LoadResString(ID_EDIT_UNDO), 0));
    emit pEdit->aboutToHide();
    EXPECT_EQ(PaneText(m_program, 0), LoadResString(AFX_IDS_IDLEMESSAGE));

    // The command reaches its handler only after one event-loop pass, which is why the log is read
    // after qWait.
    pUndo->trigger();
    QTest::qWait(1);
    EXPECT_EQ(m_program.m_log, EventLog{"view:undo"});
}

// Highlighting an item says what it does in the message pane, empty where the string table has
// nothing; a toolbar button says the same, with its short name as tool tip and accessible name.
TEST_F(QtFramesTest, MenuItemsAndButtonsShowTheirPromptsAndShortNames) {
    ASSERT_NE(m_program.OpenChild("a.bin"), nullptr);
    // Each case starts with pane 0 showing "Ready" from the previous hide, so an empty expected
    // prompt proves the pane was cleared and not left unchanged.
    const struct {
        UINT nID;
        const char* prompt;
    } items[] = {
        {ID_VIEW_HEX, "Hex-mode view"},
        {ID_VIEW_JUMP, "Jump to other offset of file"},
        {ID_EDIT_FINDNEXT, ""},
        {ID_EDIT_TRUNCATE, ""},
        {ID_FILE_PRINT, "Print document"},
    };
    for (const auto& item : items) {
        QMenu* pMenu = PopupWith(MenuBar(), item.nID);
        ASSERT_NE(pMenu, nullptr) << item.nID;
        DropDown(*pMenu);
        emit ActionOf(*pMenu, item.nID)->hovered();
        EXPECT_EQ(PaneText(m_program, 0), item.prompt) << item.nID;
        emit pMenu->aboutToHide();
        // The idle text is compared here as the literal "Ready", while the previous test reads it
        // from AFX_IDS_IDLEMESSAGE.
        EXPECT_EQ(PaneText(m_program, 0), "Ready") << item.nID;
    }

    const struct {
        UINT nID;
        const char* prompt;
        const char* shortName;
    } buttons[] = {
        {ID_FILE_SAVE, "Save current document", "Save"},
        {ID_APP_ABOUT, "Display program information, version number and copyright", "About"},
        {ID_EDIT_CUT, "Cut the selection and put it on the Clipboard", "Cut"},
    };
    QtToolBar& bar = *m_program.MainWindow().GetToolBar();
    for (const auto& button : buttons) {
        QAction* pAction = ActionOf(bar, button.nID);
        ASSERT_NE(pAction, nullptr) << button.nID;
        emit pAction->hovered();
        EXPECT_EQ(PaneText(m_program, 0), button.prompt);
        EXPECT_EQ(pAction->toolTip().toStdString(), button.shortName);
        // The toolbar's widget for the action must exist before its accessible name can be
        // compared with the short name.
        ASSERT_NE(bar.widgetForAction(pAction), nullptr);
        EXPECT_EQ(bar.widgetForAction(pAction)->accessibleName().toStdString(), button.shortName);
    }
}

TEST_F(QtFramesTest, WindowPopupListsTheChildFramesAndActivatesTheChosenOne) {
    // Opening second after first leaves second active, so second should be the checked entry in
    // the window list.
    TestChildFrame* pFirst = m_program.OpenChild("first.bin");
    TestChildFrame* pSecond = m_program.OpenChild("second.bin");
    ASSERT_EQ(m_program.m_frame.MDIGetActive(), pSecond);
    QMenu* pWindow = PopupWith(MenuBar(), ID_WINDOW_CASCADE);
    ASSERT_NE(pWindow, nullptr);
    DropDown(*pWindow);
    DropDown(*pWindow);  // a second drop lists the frames once, not twice

    const QList<QAction*> actions = pWindow->actions();
    // The live popup holds the resource's own items, then a separator, then one entry per child
    // frame; with two frames that makes nItems + 3 actions, for example 7 when the resource has 4
    // items.
    const int nItems = static_cast<int>(ResourcePopupWith(IDR_BYTEFRAME, ID_WINDOW_CASCADE).size());
    ASSERT_EQ(actions.size(), nItems + 3);
    EXPECT_TRUE(actions[nItems]->isSeparator());
    // Entries are numbered in opening order, with an ampersand mnemonic before each frame's title.
    EXPECT_EQ(actions[nItems + 1]->text(), QStringLiteral("&1 first.bin"));
    EXPECT_EQ(actions[nItems + 2]->text(), QStringLiteral("&2 second.bin"));
    EXPECT_FALSE(actions[nItems + 1]->isChecked());
    EXPECT_TRUE(actions[nItems + 2]->isChecked());

    // Choosing the first entry must make that frame active both in the frame's bookkeeping and as
    // the MDI area's current sub-window, whose widget is the frame's view widget.
    actions[nItems + 1]->trigger();
    QTest::qWait(1);
    EXPECT_EQ(m_program.m_frame.MDIGetActive(), pFirst);
    EXPECT_EQ(m_program.MainWindow().GetMdiArea().currentSubWindow()->widget(),
              static_cast<QWidget*>(&QtTestProgram::ViewWidgetOf(*pFirst)));
}

// The toolbar has one action per resource slot, and a slot of 0 is a separator. Each button's tool
// tip is field 1 of its string resource, and it has an icon exactly when the resource image is
// non-empty.
TEST_F(QtFramesTest, ToolbarHasTheResourcesButtonsKeptUpToDateWhileIdle) {
    QtToolBar& bar = *m_program.MainWindow().GetToolBar();
    const std::vector<UINT>& buttonSlots = LoadToolBarResource(IDR_MAINFRAME);
    const QList<QAction*> actions = bar.actions();
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(buttonSlots.size()));
    for (size_t i = 0; i < buttonSlots.size(); ++i) {
        const QAction& action = *actions[static_cast<qsizetype>(i)];
        EXPECT_EQ(action.isSeparator(), buttonSlots[i] == 0) << i;
        if (buttonSlots[i] == 0)
            continue;
        EXPECT_EQ(action.toolTip().toStdString(), ResStringField(LoadResString(buttonSlots[i]), 1));
        EXPECT_EQ(action.icon().isNull(), LoadToolBarImage(buttonSlots[i]).empty())
            << buttonSlots[i];
    }

    // With a child open, undo is handled (by the view) and save by nobody.
    ASSERT_NE(m_program.OpenChild("a.bin"), nullptr);
    m_program.m_log.clear();
    QAction* pUndo = ActionOf(bar, ID_EDIT_UNDO);
    QAction* pSave = ActionOf(bar, ID_FILE_SAVE);
    ASSERT_TRUE(pUndo != nullptr && pSave != nullptr);
    // Button state is refreshed while idle, not when read, so the test polls until undo is enabled
    // and save is disabled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pUndo->isEnabled() && !pSave->isEnabled(); }));

    pUndo->trigger();
    QTest::qWait(1);
    EXPECT_EQ(m_program.m_log, EventLog{"view:undo"});
}

// The bar must have one direct-child label per indicator. The file-size pane is found by its
// starting text, which is the indicator's string, and it must be at least as wide as that text in
// the bar's font.
TEST_F(QtFramesTest, StatusPanesAreSizedForTheirIndicatorsAndShowTheirText) {
    QStatusBar& bar = *m_program.MainWindow().statusBar();
    const QList<QLabel*> labels = bar.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(labels.size(), static_cast<qsizetype>(std::size(TestMainFrame::s_indicators)));
    const QString strFileSize = QString::fromStdString(LoadResString(ID_INDICATOR_FILESIZE));
    const auto sizePane = std::find_if(labels.begin(), labels.end(), [&](const QLabel* pLabel) {
        return pLabel->text() == strFileSize;
    });
    ASSERT_NE(sizePane, labels.end());
    EXPECT_GE((*sizePane)->minimumWidth(), QFontMetrics(bar.font()).horizontalAdvance(strFileSize));

    // Setting pane 1 must change only that pane; pane 0 keeps the idle message.
    m_program.m_frame.m_wndStatusBar.SetPaneText(1, "File size: 0000000Ah");
    EXPECT_EQ(PaneText(m_program, 1), "File size: 0000000Ah");
    EXPECT_EQ(PaneText(m_program, 0), LoadResString(AFX_IDS_IDLEMESSAGE));
}

TEST_F(QtFramesTest, KeysReachTheAcceleratorTableWithNoChildFrameOpen) {
    // With no child frame open, the key is sent to the main window itself, and Ctrl+N must still
    // become the application's new command.
    QTest::keyClick(&m_program.MainWindow(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(m_program.m_log, EventLog{"app:new"});
}

TEST_F(QtFramesTest, ClosingTheMainWindowIsTheFramesDecision) {
    // While m_bRefuseClose is set, the frame's close handler runs and logs "main:close", yet the
    // window stays created and visible; once it is cleared, the same close destroys the window.
    m_program.m_frame.m_bRefuseClose = true;
    m_program.MainWindow().close();
    EXPECT_EQ(m_program.m_log, EventLog{"main:close"});
    EXPECT_TRUE(m_program.m_frame.IsWindowCreated());
    EXPECT_TRUE(m_program.MainWindow().isVisible());

    m_program.m_frame.m_bRefuseClose = false;
    m_program.MainWindow().close();
    EXPECT_FALSE(m_program.m_frame.IsWindowCreated());
}

TEST_F(QtFramesTest, PlacementRoundTripsTheNormalRectangle) {
    // Only rcNormalPosition is filled in; it must come back unchanged, with showCmd reporting a
    // normal window.
    WINDOWPLACEMENT wp;
    wp.rcNormalPosition = {40, 30, 840, 630};
    m_program.m_frame.SetWindowPlacement(wp);
    const WINDOWPLACEMENT got = m_program.m_frame.GetWindowPlacement();
    EXPECT_EQ(got.rcNormalPosition, wp.rcNormalPosition);
    EXPECT_EQ(got.showCmd, SW_SHOWNORMAL);

    // The window can reach the maximized state only after events are processed, so the test waits
    // for it. The normal rectangle must still be the one set earlier, not the maximized size.
    m_program.m_frame.ShowWindow(SW_SHOWMAXIMIZED);
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_program.MainWindow().isMaximized(); }));
    EXPECT_EQ(m_program.m_frame.GetWindowPlacement().showCmd, SW_SHOWMAXIMIZED);
    EXPECT_EQ(m_program.m_frame.GetWindowPlacement().rcNormalPosition, wp.rcNormalPosition);
}

}  // namespace
