#pragma once
// The test program of tests/contract run on the Qt backend: the one backend of the process, the
// program started on it, and the widgets a test drives.

#include <QStringList>
#include <functional>
#include <optional>
#include <string>

#include "platform/qt/qt_backend.h"
#include "tests/contract/test_program.h"

class QMenuBar;
class QtMainWindow;
class QtViewWidget;

/// The one backend of the test process (a process has one QApplication).
extern QtBackend* g_pBackend;

/// Runs fnRun with g_pBackend made, in settings and runtime folders of a fresh temporary folder
/// (so that no test touches the user's), offscreen unless QT_QPA_PLATFORM says otherwise;
/// returns what fnRun returned. Call it before anything reads the settings.
int RunWithQtBackend(int& argc, char** argv, const std::function<int()>& fnRun);

/// What QtViewTest's views paint: kRowText on every row, in these alternating colours.
constexpr COLORREF kRowColors[2] = {RGB(255, 255, 160), RGB(160, 224, 255)};
constexpr char16_t kRowText[] = u"Row WWWW 0123";

/// The test program, started: main frame 128 loaded, shown and exposed, no child frame yet.
/// Destroying it destroys the windows and lets Qt delete the widgets.
class QtTestProgram : public TestProgram {
  public:
    QtTestProgram();
    ~QtTestProgram();
    QtTestProgram(const QtTestProgram&) = delete;
    QtTestProgram& operator=(const QtTestProgram&) = delete;

    /// Opens a child frame named and titled strTitle and waits until its view has been sized,
    /// shown and painted.
    TestChildFrame* OpenChild(const std::string& strTitle);

    QtMainWindow& MainWindow() const;
    static QtViewWidget& ViewWidgetOf(const TestChildFrame& frame);
};

/// The titles of the bar's menus, in order.
QStringList MenuTitles(const QMenuBar& bar);
/// The titles of menu resource nID's popups, in order.
QStringList ResourceTitles(UINT nID);

/// Works the print dialog that is up: the PDF printer, printing into strPdfPath, OK. False when
/// no print dialog is up.
bool PrintToPdfInDialog(const QString& strPdfPath);
/// The text of the PDF file's pages as pdftotext lays it out, split at its form feeds (which end
/// every page, so the last piece is what follows the last page); nothing when pdftotext did not
/// finish.
std::optional<QStringList> PdfTextByFormFeed(const QString& strPdfPath);
