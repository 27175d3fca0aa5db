/*
 * Builds a test program with two child frames, puts a solid caret in the second one's view, fills
 * the file-size pane and drops the View popup down under its title, then grabs the whole primary
 * screen and saves it as a PNG. Both waits let the idle refresh and the popup show before the
 * grab. It returns 1 when the second frame does not open or the save fails.
 */
#include "tests/qt/qt_screenshot.h"

#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include "platform/qt/qt_main_frame.h"
#include "tests/qt/qt_test_program.h"

namespace {

// The title is matched exactly, ampersand included, so the caller must spell it as the menu does,
// such as "&View".
QAction* FindMenuTitle(QMenuBar& bar, const QString& title) {
    for (QAction* pAction : bar.actions()) {
        if (pAction->text() == title)
            return pAction;
    }
    return nullptr;
}

}  // namespace

int SaveScreenshot(const std::string& strPath) {
    QtTestProgram program;
    program.OpenChild("first.bin");
    TestChildFrame* pSecond = program.OpenChild("second.bin");
    if (pSecond == nullptr)
        return 1;
    pSecond->m_wndView.CreateSolidCaret(8, 15);
    CWnd::SetCaretPos({5, 0});
    pSecond->m_wndView.ShowCaret();
    program.m_frame.m_wndStatusBar.SetPaneText(1, "File size: 00001388h");
    QtMainWindow& window = program.MainWindow();
    window.move(0, 0);
    QTest::qWait(300);  // the idle refresh brings the toolbar up to date
    if (QAction* pView = FindMenuTitle(*window.menuBar(), QStringLiteral("&View"))) {
        const QRect rcTitle = window.menuBar()->actionGeometry(pView);
        pView->menu()->popup(window.menuBar()->mapToGlobal(rcTitle.bottomLeft()));
    }
    QTest::qWait(300);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0);
    return shot.save(QString::fromStdString(strPath), "PNG") ? 0 : 1;
}
