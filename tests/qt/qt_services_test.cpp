// The backend's services: settings, the view font, message boxes and the open dialog.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/afx_ids.h"
#include "tests/qt/qt_test_program.h"

namespace {

/// Runs fn on the modal widget of type T once it is up; the caller then opens it.
template <class T>
void WhenModalIsUp(std::function<void(T&)> fn) {
    // The zero-timeout callback runs from the event loop that the modal widget starts once the
    // caller opens it, so activeModalWidget is that widget. A failed ASSERT_NE returns from the
    // lambda only and skips fn.
    QTimer::singleShot(0, [fn = std::move(fn)] {
        auto* pWidget = qobject_cast<T*>(QApplication::activeModalWidget());
        ASSERT_NE(pWidget, nullptr);
        fn(*pWidget);
    });
}

TEST(QtSettings, IntegersRoundTripUnderTheOrganisationAndApplication) {
    // Settings are pointed at a test organisation and application, and the store is cleared first
    // so that a value left by an earlier run cannot hide the absent case.
    g_pBackend->SetSettingsPath("Octopad Test Org", "Settings Test");
    QSettings(QStringLiteral("Octopad Test Org"), QStringLiteral("Settings Test")).clear();
    EXPECT_EQ(g_pBackend->GetProfileInt("Settings", "left", -7), -7) << "absent";
    g_pBackend->WriteProfileInt("Settings", "left", 42);
    EXPECT_EQ(g_pBackend->GetProfileInt("Settings", "left", -7), 42);

    // Reading through QSettings directly checks that the value sits under the "Settings/left" key,
    // in a file that exists inside the private config folder RunWithQtBackend set up.
    QSettings native(QStringLiteral("Octopad Test Org"), QStringLiteral("Settings Test"));
    EXPECT_EQ(native.value(QStringLiteral("Settings/left")).toInt(), 42);
    EXPECT_TRUE(native.fileName().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    EXPECT_TRUE(QFile::exists(native.fileName()));
    // A stored value that is not a number must make GetProfileInt return the default, 10 here.
    native.setValue(QStringLiteral("Settings/top"), QStringLiteral("not a number"));
    native.sync();
    EXPECT_EQ(g_pBackend->GetProfileInt("Settings", "top", 10), 10);
}

TEST(QtViewFont, IsAFixedPitchFaceMeasuredFromItsCell) {
    const ViewFont font = g_pBackend->CreateViewFont();
    const QtViewFont& qtFont = g_pBackend->GetViewFont();
    EXPECT_TRUE(QFontInfo(qtFont.font).fixedPitch()) << font.strFace;
    EXPECT_EQ(font.nPointSize, 10);
    EXPECT_GT(font.cxChar, 0);
    EXPECT_GT(font.cyChar, font.cxChar);
    const QFontMetrics metrics(qtFont.font);
    // In a fixed-pitch face, wide and narrow glyphs advance alike, so four of each must measure
    // exactly 4 * cxChar.
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("WWWW")), 4 * font.cxChar);
    EXPECT_EQ(metrics.horizontalAdvance(QStringLiteral("iiii")), 4 * font.cxChar);
}

// One message-box case: the type flags passed in, the icon and buttons the QMessageBox must show,
// the button to click or Escape, and the return code expected.
struct BoxCase {
    const char* szName;
    UINT nType;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    std::optional<QMessageBox::StandardButton> click;  // nothing: Escape
    int nExpected;
};

class QtMessageBoxTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(QtMessageBoxTest, ShowsTheRequestAndReturnsTheButton) {
    const BoxCase& box = GetParam();
    bool bSeen = false;
    // The checks run inside the modal loop; bSeen proves they ran, because MessageBox could
    // otherwise return without ever reaching them.
    WhenModalIsUp<QMessageBox>([&](QMessageBox& shown) {
        bSeen = true;
        EXPECT_TRUE(g_pBackend->IsModalActive());
        EXPECT_EQ(shown.windowTitle(), QStringLiteral("Octopad"));
        EXPECT_EQ(shown.text(), QStringLiteral("Save changes?"));
        EXPECT_EQ(shown.icon(), box.icon);
        EXPECT_EQ(shown.standardButtons(), box.buttons);
        if (box.click) {
            shown.button(*box.click)->click();
        } else {
            QTest::keyClick(&shown, Qt::Key_Escape);
        }
    });
    // Blocks in the modal loop until the queued callback clicks a button or presses Escape.
    const int nResult = g_pBackend->MessageBox({"Save changes?", "Octopad", box.nType});
    EXPECT_TRUE(bSeen);
    EXPECT_EQ(nResult, box.nExpected);
    // The modal state must be cleared once MessageBox has returned.
    EXPECT_FALSE(g_pBackend->IsModalActive());
}

constexpr QMessageBox::StandardButtons kYesNoCancel =
    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;

// Escape must give the box's escape answer: OK for MB_OK, Cancel for MB_YESNOCANCEL, and No for
// MB_YESNO, which has no Cancel button.
const BoxCase kBoxCases[] = {
    {"WarningOk", MB_OK | MB_ICONWARNING, QMessageBox::Warning, QMessageBox::Ok, QMessageBox::Ok,
     IDOK},
    {"WarningEscapeIsOk", MB_OK | MB_ICONWARNING, QMessageBox::Warning, QMessageBox::Ok,
     std::nullopt, IDOK},
    {"QuestionYes", MB_YESNOCANCEL | MB_ICONQUESTION, QMessageBox::Question, kYesNoCancel,
     QMessageBox::Yes, IDYES},
    {"QuestionNo", MB_YESNOCANCEL | MB_ICONQUESTION, QMessageBox::Question, kYesNoCancel,
     QMessageBox::No, IDNO},
    {"QuestionEscapeIsCancel", MB_YESNOCANCEL | MB_ICONQUESTION, QMessageBox::Question,
     kYesNoCancel, std::nullopt, IDCANCEL},
    {"YesNoYes", MB_YESNO | MB_ICONQUESTION, QMessageBox::Question,
     QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, IDYES},
    {"YesNoEscapeIsNo", MB_YESNO | MB_ICONQUESTION, QMessageBox::Question,
     QMessageBox::Yes | QMessageBox::No, std::nullopt, IDNO},
};

// Each case is reported by its szName.
INSTANTIATE_TEST_SUITE_P(Boxes, QtMessageBoxTest, ::testing::ValuesIn(kBoxCases),
                         [](const ::testing::TestParamInfo<BoxCase>& row) {
                             return std::string(row.param.szName);
                         });

TEST(QtOpenDialog, OffersEveryFileAndReturnsTheChosenPath) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A file without an extension checks that the "*.*" filter, as the dialog applies it, still
    // lists names that have no dot.
    const QString strPath = dir.filePath(QStringLiteral("disk image"));  // no extension
    QFile file(strPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    WhenModalIsUp<QFileDialog>([&](QFileDialog& dialog) {
        // Shown by its own name, matching files without a dot too.
        EXPECT_EQ(dialog.selectedNameFilter(), QStringLiteral("All files(*.*)"));
        // Takes the patterns inside the first name filter's closing parentheses and lists the
        // folder with them, so the file must match them as the dialog would.
        const QRegularExpressionMatch patterns =
            QRegularExpression(QStringLiteral("\\(([^()]*)\\)$"))
                .match(dialog.nameFilters().constFirst());
        ASSERT_TRUE(patterns.hasMatch());
        const QStringList listed =
            QDir(dir.path())
                .entryList(patterns.captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts),
                           QDir::Files);
        EXPECT_EQ(listed, QStringList{QStringLiteral("disk image")});
        dialog.selectFile(strPath);
        static_cast<QDialog&>(dialog).accept();
    });
    // The accepted path comes back in the file system's encoding; the rejected dialog below must
    // give nullopt.
    EXPECT_EQ(g_pBackend->GetOpenFileName("All files(*.*)", "*.*"),
              QFile::encodeName(strPath).toStdString());

    WhenModalIsUp<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(g_pBackend->GetOpenFileName("All files(*.*)", "*.*"), std::nullopt);
}

}  // namespace
