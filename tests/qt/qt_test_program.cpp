/*
 * Sets up the one QtBackend of the process inside a fresh temporary home, starts the shared test
 * program on it, and offers helpers that wait for windows to be exposed and painted, reach the Qt
 * widgets behind frames, and drive the print dialog and pdftotext. RunWithQtBackend must run
 * first, because QtTestProgram and MainWindow read g_pBackend. The destructor flushes posted and
 * deferred-delete events, so the next test starts without the previous test's widgets.
 */
#include "tests/qt/qt_test_program.h"

#include <stdlib.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrintDialog>
#include <QProcess>
#include <QTest>
#include <filesystem>

#include "platform/qt/qt_main_frame.h"
#include "platform/qt/qt_view_widget.h"
#include "platform/resources.h"

QtBackend* g_pBackend = nullptr;

namespace {

// mkdtemp replaces the trailing X's with a unique name and creates the folder; when it fails, an
// empty path comes back and the environment is left unchanged, which RunWithQtBackend checks
// before it removes anything.
std::filesystem::path MakePrivateHome() {
    std::string strTemplate = (std::filesystem::temp_directory_path() / "octopad-qt-XXXXXX");
    const char* pszHome = ::mkdtemp(strTemplate.data());
    if (pszHome == nullptr)
        return {};
    const std::filesystem::path home(pszHome);
    std::filesystem::create_directories(home / "config");
    std::filesystem::create_directories(home / "runtime");
    // Qt expects XDG_RUNTIME_DIR to be accessible to its owner only, so the folder is narrowed to
    // owner permissions.
    std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all);
    ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
    return home;
}

}  // namespace

int RunWithQtBackend(int& argc, char** argv, const std::function<int()>& fnRun) {
    const std::filesystem::path home = MakePrivateHome();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int nResult = 0;
    {
        QtBackend backend(argc, argv);
        // g_pBackend points at this backend only inside the block and is reset before the backend
        // is destroyed.
        g_pBackend = &backend;
        // A caret that blinks twice a minute holds still while a test looks at it.
        QApplication::setCursorFlashTime(60000);
        nResult = fnRun();
        g_pBackend = nullptr;
    }
    // remove_all takes an error_code, so a failed cleanup cannot throw and replace the test
    // result.
    std::error_code error;
    if (!home.empty())
        std::filesystem::remove_all(home, error);
    return nResult;
}

QtTestProgram::QtTestProgram() : TestProgram(*g_pBackend) {
    // When Start fails, the window is neither sized nor waited for.
    if (!Start())
        return;
    QtMainWindow& window = MainWindow();
    window.resize(900, 600);
    window.activateWindow();
    (void)QTest::qWaitForWindowExposed(&window);
}

QtTestProgram::~QtTestProgram() {
    m_frame.DestroyWindow();
    // The layer frees destroyed frames from its queue, Qt the widgets it was told to let go.
    QCoreApplication::sendPostedEvents();
    // The first call dispatches ordinary queued events; deferred deletes must be asked for by type
    // to run outside an event loop, so the widgets are actually deleted here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QtMainWindow& QtTestProgram::MainWindow() const {
    return *dynamic_cast<QtMainWindow*>(g_pBackend->GetMainWindow());
}

QtViewWidget& QtTestProgram::ViewWidgetOf(const TestChildFrame& frame) {
    return *dynamic_cast<QtWindowPeer&>(*frame.m_wndView.GetPeer()).GetWidget();
}

TestChildFrame* QtTestProgram::OpenChild(const std::string& strTitle) {
    TestChildFrame* pChild = CreateChild(strTitle);
    if (pChild == nullptr)
        return nullptr;
    pChild->SetWindowText(strTitle);
    QtViewWidget& view = ViewWidgetOf(*pChild);
    const TestView& wndView = pChild->m_wndView;
    (void)QTest::qWaitForWindowExposed(view.viewport());
    (void)QTest::qWaitFor([&wndView] {
        return !wndView.m_sizes.empty() && !wndView.m_paintClips.empty() &&
               wndView.GetInvalidRect().IsRectEmpty();
    });
    return pChild;
}

QStringList MenuTitles(const QMenuBar& bar) {
    QStringList titles;
    for (const QAction* pAction : bar.actions())
        titles << pAction->text();
    return titles;
}

QStringList ResourceTitles(UINT nID) {
    QStringList titles;
    for (const MenuItemDef& item : LoadMenuResource(nID))
        titles << QString::fromStdString(item.strCaption);
    return titles;
}

bool PrintToPdfInDialog(const QString& strPdfPath) {
    auto* pDialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    if (pDialog == nullptr)
        return false;
    for (QComboBox* pCombo : pDialog->findChildren<QComboBox*>()) {
        // Any combo box with an entry containing "PDF" is switched to it, and the line edit named
        // "filename" gets the path, before the dialog is accepted.
        const int nPdf = pCombo->findText("PDF", Qt::MatchContains);
        if (nPdf >= 0)
            pCombo->setCurrentIndex(nPdf);
    }
    for (QLineEdit* pEdit : pDialog->findChildren<QLineEdit*>()) {
        if (pEdit->objectName() == "filename")
            pEdit->setText(strPdfPath);
    }
    pDialog->accept();
    return true;
}

std::optional<QStringList> PdfTextByFormFeed(const QString& strPdfPath) {
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", strPdfPath, "-"});
    // Waits at most 10 seconds; a timeout, or a pdftotext that never started, gives nullopt.
    if (!pdftotext.waitForFinished(10000))
        return std::nullopt;
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
}
