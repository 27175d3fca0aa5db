// The program's dialogs as Qt lays them out: the widgets each template asks for, a fixed size
// in the template font's dialog units, the window's buttons, and Tab in template order.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/afx_ids.h"
#include "platform/dialog.h"
#include "platform/qt/qt_dialog.h"
#include "res/resource.h"
#include "tests/qt/qt_test_program.h"

namespace {

/// Shows dialog nID on the Qt backend and calls fn with its window once it is up; the dialog is
/// cancelled afterwards.
void WithDialogUp(UINT nID, const std::function<void(QtDialogWindow&)>& fn) {
    // The program lives only for this call. The zero timer fires inside DoModal's event loop,
    // where the dialog is the active modal widget. Closing the window ends DoModal with IDCANCEL,
    // and bSeen fails the test if no dialog was found, in which case fn never ran.
    QtTestProgram program;
    CDialog dlg(nID);
    bool bSeen = false;
    QTimer::singleShot(0, [&] {
        auto* pWindow = dynamic_cast<QtDialogWindow*>(QApplication::activeModalWidget());
        bSeen = pWindow != nullptr;
        if (pWindow == nullptr)
            return;
        fn(*pWindow);
        pWindow->close();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(bSeen);
}

/// Whether the widget is what a control of this kind is shown as.
bool IsShownAs(const QWidget* pWidget, DlgControlKind eKind) {
    // A push button must match on isDefault, so a default button is not taken for a plain one or
    // the other way round. A radio button must have Qt's automatic exclusivity turned off. Labels
    // and icons are both expected as QLabel.
    switch (eKind) {
        case DlgControlKind::DefPushButton:
        case DlgControlKind::PushButton:
            return qobject_cast<const QPushButton*>(pWidget) != nullptr &&
                   qobject_cast<const QPushButton*>(pWidget)->isDefault() ==
                       (eKind == DlgControlKind::DefPushButton);
        case DlgControlKind::RadioButton:
            return qobject_cast<const QRadioButton*>(pWidget) != nullptr &&
                   !qobject_cast<const QRadioButton*>(pWidget)->autoExclusive();
        case DlgControlKind::Edit:
            return qobject_cast<const QLineEdit*>(pWidget) != nullptr;
        case DlgControlKind::Label:
        case DlgControlKind::Icon:
            return qobject_cast<const QLabel*>(pWidget) != nullptr;
    }
    // Reached only for a kind that is not in the switch.
    return false;
}

struct DialogCase {
    const char* szName;
    UINT nID;
};

const DialogCase kDialogs[] = {
    {"About", IDD_ABOUTBOX}, {"FindData", IDD_FIND_DATA},       {"CopyBytes", IDD_COPY_BYTES},
    {"Jump", IDD_JUMP},      {"ReplaceData", IDD_REPLACE_DATA},
};

class QtDialogLayoutTest : public ::testing::TestWithParam<DialogCase> {};

TEST_P(QtDialogLayoutTest, ShowsTheTemplateAtAFixedSizeWithACloseBoxAndNoHelpButton) {
    const DialogTemplate& tmpl = *LoadDialogResource(GetParam().nID);
    WithDialogUp(tmpl.nID, [&](QtDialogWindow& window) {
        EXPECT_EQ(window.windowTitle().toStdString(), tmpl.strTitle);
        // Equal minimum and maximum sizes fix the size. The size itself must equal the template's
        // cx by cy, converted with units measured from the window's own font.
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
        const DialogUnits units = DialogUnits::Measure(window.font());
        EXPECT_EQ(window.size(), units.ToPixels(0, 0, tmpl.cx, tmpl.cy).size());
        EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_FALSE(window.windowFlags() & Qt::WindowContextHelpButtonHint);
        // A sans face of the template's size even where its own face is missing.
        EXPECT_EQ(window.font().pointSize(), tmpl.nPointSize);
        EXPECT_GT(units.cxChar, 2);
        EXPECT_GT(units.cyChar, units.cxChar);
        for (const DlgControlDef& def : tmpl.controls) {
            // Controls with IDC_STATIC are not looked up by ID.
            if (def.nID == IDC_STATIC)
                continue;
            SCOPED_TRACE(def.nID);
            const QWidget* pControl = window.Control(def.nID);
            ASSERT_NE(pControl, nullptr);
            EXPECT_TRUE(IsShownAs(pControl, def.eKind));
            // In place; a caption may be wider than its template width, never narrower.
            const QRect rcTemplate = units.ToPixels(def.x, def.y, def.cx, def.cy);
            EXPECT_EQ(pControl->geometry().topLeft(), rcTemplate.topLeft());
            EXPECT_EQ(pControl->height(), rcTemplate.height());
            EXPECT_GE(pControl->width(), rcTemplate.width());
            if (def.eKind == DlgControlKind::RadioButton) {
                // A radio button passes if it is as wide as its size hint or if it reaches the
                // window's right edge, where right() equals width() - 1.
                EXPECT_TRUE(pControl->width() >= pControl->sizeHint().width() ||
                            pControl->geometry().right() == window.width() - 1)
                    << "caption cut off";
            }
            EXPECT_TRUE(window.rect().contains(pControl->geometry()));
            // A control is enabled exactly when its template style lacks WS_DISABLED.
            EXPECT_EQ(pControl->isEnabled(), (def.nStyle & WS_DISABLED) == 0);
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Qt, QtDialogLayoutTest, ::testing::ValuesIn(kDialogs),
                         [](const auto& row) { return std::string(row.param.szName); });

TEST(QtDialog, TabVisitsTheEnabledTabStopsInTemplateOrder) {
    const DialogTemplate& tmpl = *LoadDialogResource(IDD_FIND_DATA);
    std::vector<int> expected;
    for (const DlgControlDef& def : tmpl.controls) {
        // The expected order is the template's enabled tab stops, in template order.
        if ((def.nStyle & WS_TABSTOP) != 0 && (def.nStyle & WS_DISABLED) == 0)
            expected.push_back(def.nID);
    }
    expected.push_back(expected.front());  // and round again
    WithDialogUp(IDD_FIND_DATA, [&](QtDialogWindow& window) {
        window.Control(expected.front())->setFocus();
        // The walk starts on the first stop and takes expected.size() - 1 Tab presses, so the last
        // press must wrap around to the first stop.
        std::vector<int> visited = {window.IdOf(window.focusWidget())};
        for (std::size_t i = 1; i < expected.size(); ++i) {
            QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
            visited.push_back(window.IdOf(window.focusWidget()));
        }
        EXPECT_EQ(visited, expected);
    });
}

/// A Jump to offset dialog that loads its field with a text and limits it to 8 characters.
class LimitedDialog : public CDialog {
  public:
    explicit LimitedDialog(std::string strOffset)
        : CDialog(IDD_JUMP), m_strOffset(std::move(strOffset)) {}
    // DDX_Text fills the field when the dialog opens and reads it back on OK, and DDV_MaxChars
    // then rejects more than 8 characters.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, IDC_JUMP_OFFSET, m_strOffset);
        DDV_MaxChars(pDX, m_strOffset, 8);
    }
    std::string m_strOffset;
};

TEST(QtDialog, AFieldOverItsLimitShowsItsWholeTextAndLetsItShrink) {
    QtTestProgram program;
    LimitedDialog dlg("0123456789");
    QTimer::singleShot(0, [&] {
        auto* pWindow = dynamic_cast<QtDialogWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(pWindow, nullptr);
        auto* pEdit = qobject_cast<QLineEdit*>(pWindow->Control(IDC_JUMP_OFFSET));
        ASSERT_NE(pEdit, nullptr);
        // The 10-character text is shown whole even though it is over the limit of 8.
        EXPECT_EQ(pEdit->text(), QStringLiteral("0123456789"));
        QTest::mouseClick(pEdit, Qt::LeftButton);
        QTest::keyClick(pEdit, Qt::Key_End);
        QTest::keyClick(pEdit, Qt::Key_Backspace);
        // After the Backspace the text has 9 characters; a 10th would still be over 8, so the X is
        // dropped.
        QTest::keyClick(pEdit, Qt::Key_X);  // still over the limit: refused
        EXPECT_EQ(pEdit->text(), QStringLiteral("012345678"));
        QTest::keyClick(pEdit, Qt::Key_Backspace);
        // The second Backspace leaves "01234567", which is within the limit, so OK passes
        // validation and DoModal returns IDOK.
        QTest::keyClick(pEdit, Qt::Key_Return);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strOffset, "01234567");
}

TEST(QtDialog, TheAboutBoxShowsAnIcon) {
    WithDialogUp(IDD_ABOUTBOX, [](QtDialogWindow& window) {
        bool bIcon = false;
        // The test passes if any label in the window carries a pixmap.
        for (const QLabel* pLabel : window.findChildren<QLabel*>())
            bIcon = bIcon || !pLabel->pixmap().isNull();
        EXPECT_TRUE(bIcon);
    });
}

}  // namespace
