// The real program on the Qt backend, offscreen: it starts on a file, shows its rows, takes
// keys through the accelerator table, and reports the caret and the size in the status bar.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <string>

#include "app/child_frame.h"
#include "app/editor_app.h"
#include "app/main_frame.h"
#include "platform/dc.h"
#include "platform/qt/qt_backend.h"
#include "temp_dir.h"
#include "tests/qt/qt_test_program.h"
#include "view/view_font.h"

namespace {

class AppSmoke : public testing::Test {
  protected:
    void SetUp() override {
        m_path = m_dir.File("sample.bin");
        std::ofstream(m_path, std::ios::binary)
            << std::string("Hello, Octopad!") + std::string(200, '\0');
        m_argv = {"octopad", m_path.c_str()};
        m_pApp = std::make_unique<CEditorApp>(*g_pBackend);
        m_pApp->ParseCommandLine(2, m_argv.data());
        ASSERT_TRUE(m_pApp->InitInstance());
        Settle();
    }
    void TearDown() override {
        if (m_pApp->m_pMainWnd != nullptr && m_pApp->m_pMainWnd->IsWindowCreated()) {
            m_pApp->m_pMainWnd->DestroyWindow();
        }
        Settle();
        m_pApp->ExitInstance();
        m_pApp.reset();
        Settle();
    }
    static void Settle() {
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
            QTest::qWait(20);
        }
    }
    QWidget* MainWindow() { return g_pBackend->GetMainWindow(); }
    QAbstractScrollArea* ViewWidget() {
        auto* pArea = MainWindow()->findChild<QMdiArea*>();
        if (pArea == nullptr || pArea->activeSubWindow() == nullptr)
            return nullptr;
        return qobject_cast<QAbstractScrollArea*>(pArea->activeSubWindow()->widget());
    }
    std::string Panes() {
        std::string text;
        for (QLabel* pLabel : MainWindow()->findChild<QStatusBar*>()->findChildren<QLabel*>()) {
            text += pLabel->text().toStdString() + "|";
        }
        return text;
    }
    TempDir m_dir;
    std::string m_path;
    std::vector<const char*> m_argv;
    std::unique_ptr<CEditorApp> m_pApp;
};

TEST_F(AppSmoke, StartsOnTheFileAndPaintsItsRows) {
    QAbstractScrollArea* pView = ViewWidget();
    ASSERT_NE(pView, nullptr);
    ASSERT_GT(pView->viewport()->width(), 0);
    const QImage image = pView->viewport()->grab().toImage();
    // The first row holds text: some dark pixels; the row below the data is white.
    int nDark = 0;
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < image.width() / 2; ++x)
            nDark += qGray(image.pixel(x, y)) < 100;
    }
    EXPECT_GT(nDark, 50);
    const int yBlank = 15 * g_cyChar + g_cyChar / 2;  // 215 bytes fill rows 0 to 13
    ASSERT_LT(yBlank, image.height());
    EXPECT_EQ(image.pixel(image.width() / 3, yBlank), qRgb(255, 255, 255));
    EXPECT_NE(Panes().find("Offset: 00000000"), std::string::npos) << Panes();
    EXPECT_NE(Panes().find("File size: 000000D7h"), std::string::npos) << Panes();
    EXPECT_EQ(MainWindow()->windowTitle().toStdString().rfind("Octopad - " + m_path, 0), 0u);
}

TEST_F(AppSmoke, KeysMoveTheCaretAndSwitchTheMode) {
    QAbstractScrollArea* pView = ViewWidget();
    ASSERT_NE(pView, nullptr);
    auto* pFrame = static_cast<CChildFrame*>(m_pApp->GetMainFrame()->MDIGetActive());
    QTest::keyClick(pView, Qt::Key_Right);
    QTest::keyClick(pView, Qt::Key_Down);
    EXPECT_EQ(pFrame->m_wndView.m_nCaret, 17u);
    EXPECT_NE(Panes().find("Offset: 00000011"), std::string::npos) << Panes();
    QTest::keyClick(pView, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(pFrame->m_wndView.m_nMode, 3);  // decimal
    QTest::keyClicks(pView, "1");             // the hundreds digit of byte 17 (0)
    EXPECT_EQ(pFrame->m_wndView.m_pWindow[17], 100);
    QTest::keyClick(pView, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(pFrame->m_wndView.m_pWindow[17], 0);
}

/// Answers the next modal window: types text into the widget that has its focus, then presses
/// Enter; records the window's title.
void AnswerNextModal(const char* text, std::string* pTitle) {
    QTimer::singleShot(0, [=] {
        QWidget* pModal = QApplication::activeModalWidget();
        if (pModal == nullptr)
            return;
        *pTitle = pModal->windowTitle().toStdString();
        QWidget* pFocus = pModal->focusWidget() != nullptr ? pModal->focusWidget() : pModal;
        QTest::keyClicks(pFocus, text);
        QTest::keyClick(pFocus, Qt::Key_Return);
    });
}

TEST_F(AppSmoke, CtrlFFindsWhatIsTypedAndF3FindsNoMore) {
    QAbstractScrollArea* pView = ViewWidget();
    ASSERT_NE(pView, nullptr);
    auto* pFrame = static_cast<CChildFrame*>(m_pApp->GetMainFrame()->MDIGetActive());
    std::string strTitle;
    AnswerNextModal("octo", &strTitle);
    QTest::keyClick(pView, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(strTitle, "Find data");
    EXPECT_EQ(pFrame->m_wndView.m_nCaret, 7u);
    EXPECT_NE(Panes().find("Offset: 00000007"), std::string::npos) << Panes();

    AnswerNextModal("", &strTitle);
    QTest::keyClick(pView, Qt::Key_F3);
    EXPECT_EQ(strTitle, "Octopad");  // "Cannot find the string!"
    EXPECT_EQ(pFrame->m_wndView.m_nCaret, 7u);
}

/// Reads and closes with OK every notice box while it lives; the last text read is kept.
class NoticeReader {
  public:
    NoticeReader() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (pBox == nullptr || pBox->button(QMessageBox::Ok) == nullptr)
                return;
            m_strTold = pBox->text().toStdString();
            pBox->button(QMessageBox::Ok)->click();
        });
        m_timer.start(10);
    }
    const std::string& Told() const { return m_strTold; }

  private:
    QTimer m_timer;
    std::string m_strTold;
};

TEST_F(AppSmoke, AFileShortenedByAnotherProgramIsToldAndFollowed) {
    ASSERT_NE(ViewWidget(), nullptr);
    NoticeReader reader;
    ASSERT_EQ(::truncate(m_path.c_str(), 100), 0);
    // The system's notice reaches the view through the watcher, with nothing else happening.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !reader.Told().empty(); }, 5000));
    EXPECT_NE(reader.Told().find(m_path + " was shortened by another program"), std::string::npos)
        << reader.Told();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return Panes().find("File size: 00000064h") != std::string::npos; }, 1000))
        << Panes();
}

TEST_F(AppSmoke, ComingBackToTheProgramLooksAtTheFile) {
    ASSERT_NE(ViewWidget(), nullptr);
    NoticeReader reader;
    std::ofstream(m_path, std::ios::binary | std::ios::app) << std::string(10, 'x');
    // The desktop hands the program the focus back before any file notice is delivered.
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_NE(reader.Told().find(m_path + " was lengthened by another program"), std::string::npos)
        << "told at once: " << reader.Told();
}

TEST_F(AppSmoke, DragCopyAndPasteIntoASecondFile) {
    QAbstractScrollArea* pView = ViewWidget();
    ASSERT_NE(pView, nullptr);
    auto* pFrame = static_cast<CChildFrame*>(m_pApp->GetMainFrame()->MDIGetActive());
    // The middle of the first digit of cell k in the top row.
    const auto cell = [](int k) {
        return QPoint(VIEW_LEFT_MARGIN + (10 + 3 * k) * g_cxChar + g_cxChar / 2, g_cyChar / 2);
    };
    QTest::mousePress(pView->viewport(), Qt::LeftButton, {}, cell(1));
    QTest::mouseMove(pView->viewport(), cell(3));
    QTest::mouseMove(pView->viewport(), cell(5));
    QTest::mouseRelease(pView->viewport(), Qt::LeftButton, {}, cell(5));
    EXPECT_EQ(pFrame->m_wndView.m_sel.Low(), 1u);
    EXPECT_EQ(pFrame->m_wndView.m_sel.High(), 5u);

    std::string strTitle;
    AnswerNextModal("", &strTitle);
    QTest::keyClick(pView, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(strTitle, "Copy bytes");
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "ello");

    const std::string strSecond = m_dir.File("second.bin");
    std::ofstream(strSecond, std::ios::binary) << "0123456789";
    CChildFrame* pSecond = m_pApp->OpenInNewChild(strSecond);
    ASSERT_NE(pSecond, nullptr);
    Settle();
    QAbstractScrollArea* pSecondView = ViewWidget();
    ASSERT_NE(pSecondView, pView);
    QTest::keyClick(pSecondView, Qt::Key_V, Qt::ControlModifier);
    std::vector<std::uint8_t> shown(10);
    pSecond->m_wndView.m_file.ReadAt(0, shown.data(), shown.size());
    pSecond->m_wndView.m_pChanges->Overlay(shown.data(), 0, shown.size());
    EXPECT_EQ(std::string(shown.begin(), shown.end()), "ello456789");
    EXPECT_EQ(pSecond->m_wndView.m_nCaret, 4u);
}

// Ctrl+P prints through the print dialog; printing to a PDF file gives pages whose text is the
// rows of the view, the first page beginning with the top row.
TEST_F(AppSmoke, CtrlPPrintsTheRowsToAPdfFile) {
    QAbstractScrollArea* pView = ViewWidget();
    ASSERT_NE(pView, nullptr);
    const QString pdf = QString::fromStdString(m_dir.File("rows.pdf"));
    bool bDialogSeen = false;
    QTimer::singleShot(0, [&] { bDialogSeen = PrintToPdfInDialog(pdf); });
    QTest::keyClick(pView, Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(pdf); }, 10000));
    EXPECT_TRUE(bDialogSeen);

    const std::optional<QStringList> text = PdfTextByFormFeed(pdf);
    ASSERT_TRUE(text.has_value());
    const QStringList& pages = *text;
    ASSERT_GE(pages.size(), 3);  // 300 rows take several pages, and a form feed ends each
    const QString first = pages[0].simplified();
    EXPECT_TRUE(
        first.startsWith("00000000 48 65 6C 6C 6F 2C 20 4F 63 74 6F 70 61 64 21 00 "
                         "Hello, Octopad!"))
        << first.left(120).toStdString();
    EXPECT_TRUE(first.contains("000000D0 00 00 00 00 00 00 00")) << first.toStdString();
    // Rows past the end of the file are blank lines.
    for (qsizetype i = 1; i < pages.size(); ++i)
        EXPECT_TRUE(pages[i].trimmed().isEmpty()) << "page " << i + 1;
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RunWithQtBackend(argc, argv, [] { return RUN_ALL_TESTS(); });
}
