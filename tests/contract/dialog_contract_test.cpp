// What the dialog machinery promises whichever backend shows the dialog: the same dialog, on a
// template of its own, worked by a person on the headless backend and on the Qt one.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/afx_ids.h"
#include "platform/app.h"
#include "platform/dialog.h"
#include "tests/contract/backends.h"

namespace {

// The name field's limit is enforced twice: the edit control stops typing past 5 characters, and
// DDV_MaxChars refuses a longer text on OK.
constexpr int IDC_NAME = 101;    // text, at most 5 characters typed
constexpr int IDC_NUMBER = 102;  // an integer
// Both radio buttons carry WS_GROUP in the template, so each is a group of one and is exchanged by
// its own DDX_Radio call.
constexpr int IDC_FIRST = 103;   // radio, a group of its own
constexpr int IDC_SECOND = 104;  // radio, a group of its own
constexpr int IDC_LOCKED = 105;  // disabled in the template

// The OK button is the default push button, which the Enter cases rely on to confirm. IDC_LOCKED
// is created with WS_DISABLED, so typing into it must leave it empty.
const DialogTemplate kTestTemplate{
    900,
    "Test dialog",
    160,
    90,
    "MS Sans Serif",
    8,
    DS_MODALFRAME | WS_CAPTION | WS_SYSMENU,
    {
        {IDOK, DlgControlKind::DefPushButton, "OK", 103, 7, 50, 14, WS_TABSTOP},
        {IDCANCEL, DlgControlKind::PushButton, "Cancel", 103, 24, 50, 14, WS_TABSTOP},
        {IDC_NAME, DlgControlKind::Edit, "", 7, 7, 90, 14, WS_BORDER | WS_TABSTOP},
        {IDC_NUMBER, DlgControlKind::Edit, "", 7, 24, 90, 14, WS_BORDER | WS_TABSTOP},
        {IDC_FIRST, DlgControlKind::RadioButton, "First", 7, 41, 60, 10, WS_GROUP | WS_TABSTOP},
        {IDC_SECOND, DlgControlKind::RadioButton, "Second", 7, 53, 60, 10, WS_GROUP | WS_TABSTOP},
        {IDC_LOCKED, DlgControlKind::Edit, "", 7, 67, 90, 14, WS_BORDER | WS_TABSTOP | WS_DISABLED},
    }};

/// Logs what it is told ("shown", "click:<id>", "change:<id>") and exchanges its fields the
/// plain way; when shown it puts the focus on the number field.
class TestDialog : public CDialog {
  public:
    // Every test builds a fresh dialog on the shared template, so no state carries over between
    // cases.
    TestDialog() : CDialog(kTestTemplate) {}

    // The order matters: DDX_Control binds m_editName before any text is exchanged, and
    // DDV_MaxChars follows the DDX_Text of the same field, so it checks the value just read. Each
    // DDX_Radio sees a one-button group, so 0 means checked and -1 means unchecked.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_NAME, m_editName);
        DDX_Text(pDX, IDC_NAME, m_strName);
        DDV_MaxChars(pDX, m_strName, 5);
        DDX_Text(pDX, IDC_NUMBER, m_nNumber);
        DDX_Radio(pDX, IDC_FIRST, m_nFirst);
        DDX_Radio(pDX, IDC_SECOND, m_nSecond);
    }
    // The base handler runs first, and then "shown" is logged. The focus is then moved to the
    // number field, which the opening test checks. Ending here calls EndDialog before any queued
    // script could work the dialog.
    void OnShowWindow(bool bShow, UINT nStatus) override {
        CDialog::OnShowWindow(bShow, nStatus);
        m_log.push_back("shown");
        GetDlgItem(IDC_NUMBER)->SetFocus();
        if (m_bEndWhenShown)
            EndDialog(IDOK);
    }
    // EN_CHANGE is logged as "change:<id>" and every other code as "click:<id>". Returning false
    // lets the base class go on handling the command.
    bool OnCommand(int nID, UINT nCode) override {
        m_log.push_back((nCode == EN_CHANGE ? "change:" : "click:") + std::to_string(nID));
        return false;  // OK and Cancel go on to OnOK and OnCancel
    }

    // Bound by DDX_Control, so the test can set the field's text from the program side and see a
    // change notification.
    CEdit m_editName;
    std::string m_strName;
    int m_nNumber = 0;
    // With these defaults the first radio button loads checked and the second unchecked.
    int m_nFirst = 0;
    int m_nSecond = -1;
    std::vector<std::string> m_log;
    // When set, OnShowWindow ends the dialog with IDOK as soon as it is shown.
    bool m_bEndWhenShown = false;
};

// The fixture is typed on the driver, so each TYPED_TEST body runs once per backend in Backends.
template <class Driver>
class DialogContract : public ::testing::Test {
  protected:
    /// Runs the dialog with script working it; returns DoModal's result.
    int Run(TestDialog& dlg, std::function<void(DialogHandle&)> script) {
        // The script must be queued before DoModal, because DoModal does not return until the
        // dialog has ended, and the script is what works the dialog meanwhile.
        m_driver.WorkNextDialog(std::move(script));
        return dlg.DoModal();
    }

    Driver m_driver;
};

TYPED_TEST_SUITE(DialogContract, Backends, BackendName);

// The script never ends the dialog, so the driver cancels it and DoModal returns IDCANCEL. A modal
// state must exist while the script runs and be gone afterwards.
TYPED_TEST(DialogContract, OpensWithTheFieldsLoadedAndNothingNotified) {
    TestDialog dlg;
    dlg.m_strName = "abc";
    dlg.m_nNumber = -42;
    bool bModal = false;
    const int nResult = this->Run(dlg, [&](DialogHandle& d) {
        bModal = AfxGetBackend().IsModalActive();
        EXPECT_EQ(dlg.m_log, std::vector<std::string>{"shown"});
        EXPECT_EQ(d.Text(IDC_NAME), "abc");
        EXPECT_EQ(d.Text(IDC_NUMBER), "-42");
        EXPECT_TRUE(d.IsChecked(IDC_FIRST));
        EXPECT_FALSE(d.IsChecked(IDC_SECOND));
        EXPECT_FALSE(d.IsEnabled(IDC_LOCKED));
        EXPECT_EQ(d.FocusID(), IDC_NUMBER);
    });
    // The result is IDCANCEL only because the driver cancelled the dialog that the script left
    // open.
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_TRUE(bModal);
    EXPECT_FALSE(AfxGetBackend().IsModalActive());
}

// Each typed key notifies, so "de" logs two changes, and the click logs one. Text set by the
// program notifies as well. UpdateData in either direction must log nothing.
TYPED_TEST(DialogContract, InputAndProgramTextNotifyButExchangesDoNot) {
    TestDialog dlg;
    this->Run(dlg, [&](DialogHandle& d) {
        // Clearing the log drops "shown", so only notifications caused by the script are compared.
        dlg.m_log.clear();
        d.Type(IDC_NAME, "de");
        d.Click(IDC_SECOND);
        dlg.m_editName.SetWindowText("xy");
        EXPECT_EQ(d.Text(IDC_NAME), "xy");
        EXPECT_EQ(dlg.m_log, (std::vector<std::string>{"change:101", "change:101", "click:104",
                                                       "change:101"}));
        // Each radio button is a group of its own: the click left the other one checked.
        EXPECT_TRUE(d.IsChecked(IDC_FIRST));
        EXPECT_TRUE(d.IsChecked(IDC_SECOND));
        dlg.m_log.clear();
        dlg.m_strName = "pq";
        // UpdateData(false) writes "pq" into the field, and UpdateData(true) reads it back through
        // the DDV check. Both succeed, and neither may raise EN_CHANGE.
        EXPECT_TRUE(dlg.UpdateData(false));
        EXPECT_TRUE(dlg.UpdateData(true));
        EXPECT_EQ(d.Text(IDC_NAME), "pq");
        EXPECT_TRUE(dlg.m_log.empty());
    });
}

// "abcdefg" leaves "abcde", because typing stops at the 5-character limit. The disabled field
// takes nothing. Enter confirms, and "abcde" passes DDV_MaxChars.
TYPED_TEST(DialogContract, FieldsRefuseTypingBeyondTheLimitAndWhenDisabled) {
    TestDialog dlg;
    const int nResult = this->Run(dlg, [&](DialogHandle& d) {
        d.Type(IDC_NAME, "abcdefg");
        EXPECT_EQ(d.Text(IDC_NAME), "abcde");
        d.Type(IDC_LOCKED, "zz");
        EXPECT_EQ(d.Text(IDC_LOCKED), "");
        d.PressEnter();
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(dlg.m_strName, "abcde");
}

// The bad texts are empty, trailing garbage, and a value far beyond a 32-bit int. Each must fail
// the exchange on OK. A message box is shown, the dialog stays open, and the focus returns to the
// number field. " -7 ", blanks included, is then accepted as -7.
TYPED_TEST(DialogContract, ABadIntegerKeepsTheDialogOpenWithTheFocusOnTheField) {
    for (const char* szBad : {"", "12x", "99999999999"}) {
        SCOPED_TRACE(szBad);
        TestDialog dlg;
        dlg.m_nNumber = 5;
        const int nResult = this->Run(dlg, [&](DialogHandle& d) {
            d.Clear(IDC_NUMBER);
            d.Type(IDC_NUMBER, szBad);
            // Typing into another field moves the focus away, so the later focus check proves that
            // the failed validation moved it back.
            d.Type(IDC_NAME, "n");  // the focus leaves the field
            // The answer is queued before the click, because the box comes up while the click is
            // being handled.
            this->m_driver.AnswerNextBox(IDOK);
            d.Click(IDOK);
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(d.FocusID(), IDC_NUMBER);
            // The box text is asserted to exist before back() reads it, so an empty list fails the
            // test instead of crashing it.
            ASSERT_FALSE(this->m_driver.BoxTexts().empty());
            EXPECT_EQ(this->m_driver.BoxTexts().back(), "Please enter an integer.");
            d.Clear(IDC_NUMBER);
            d.Type(IDC_NUMBER, " -7 ");
            d.Click(IDOK);
        });
        EXPECT_EQ(nResult, IDOK);
        EXPECT_EQ(dlg.m_nNumber, -7);
    }
}

// The 8-character text is loaded whole, because the limit only stops typing. On Enter,
// DDV_MaxChars refuses it, puts the focus on the name field and keeps the dialog open. A cleared,
// short text then passes.
TYPED_TEST(DialogContract, ATextLongerThanItsLimitIsRefusedOnOK) {
    TestDialog dlg;
    dlg.m_strName = "abcdefgh";  // loaded whole: the limit only stops typing
    const int nResult = this->Run(dlg, [&](DialogHandle& d) {
        EXPECT_EQ(d.Text(IDC_NAME), "abcdefgh");
        this->m_driver.AnswerNextBox(IDOK);
        d.PressEnter();
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusID(), IDC_NAME);
        ASSERT_FALSE(this->m_driver.BoxTexts().empty());
        EXPECT_EQ(this->m_driver.BoxTexts().back(), "Please enter no more than 5 characters.");
        // The field over its limit still lets the text go.
        d.Clear(IDC_NAME);
        d.Type(IDC_NAME, "ok");
        d.PressEnter();
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(dlg.m_strName, "ok");
}

// Each case gives the starting values, an optional click and the values read back on OK. For
// example, {-1, 0, IDC_FIRST, 0, 0} starts with the second button checked; the click checks the
// first without unchecking the second, so both read 0.
TYPED_TEST(DialogContract, RadioButtonsExchangeZeroWhenCheckedAndMinusOneWhenNot) {
    struct Case {
        int nFirst, nSecond;
        int nClick;  // 0: none
        int nFirstAfter, nSecondAfter;
    };
    for (const Case& c :
         {Case{0, -1, 0, 0, -1}, Case{-1, 0, 0, -1, 0}, Case{-1, 0, IDC_FIRST, 0, 0},
          Case{-1, -1, IDC_SECOND, -1, 0}, Case{0, -1, IDC_FIRST, 0, -1}}) {
        // The trace names the case as "first/second click id", so a failure shows which row of the
        // table it came from.
        SCOPED_TRACE(std::to_string(c.nFirst) + "/" + std::to_string(c.nSecond) + " click " +
                     std::to_string(c.nClick));
        TestDialog dlg;
        dlg.m_nFirst = c.nFirst;
        dlg.m_nSecond = c.nSecond;
        const int nResult = this->Run(dlg, [&](DialogHandle& d) {
            EXPECT_EQ(d.IsChecked(IDC_FIRST), c.nFirst == 0);
            EXPECT_EQ(d.IsChecked(IDC_SECOND), c.nSecond == 0);
            if (c.nClick != 0)
                d.Click(c.nClick);
            d.Click(IDOK);
        });
        EXPECT_EQ(nResult, IDOK);
        EXPECT_EQ(dlg.m_nFirst, c.nFirstAfter);
        EXPECT_EQ(dlg.m_nSecond, c.nSecondAfter);
    }
}

// Each case ends the dialog a different way and names the result it must give. The close box must
// act like Escape.
TYPED_TEST(DialogContract, EnterConfirmsAndEscapeOrTheCloseBoxCancels) {
    struct Case {
        const char* szName;
        std::function<void(DialogHandle&)> fnEnd;
        int nResult;
    };
    const Case cases[] = {
        {"Enter", [](DialogHandle& d) { d.PressEnter(); }, IDOK},
        {"ClickOK", [](DialogHandle& d) { d.Click(IDOK); }, IDOK},
        {"Escape", [](DialogHandle& d) { d.PressEscape(); }, IDCANCEL},
        {"CloseBox", [](DialogHandle& d) { d.CloseBox(); }, IDCANCEL},
        {"ClickCancel", [](DialogHandle& d) { d.Click(IDCANCEL); }, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.szName);
        TestDialog dlg;
        bool bClosed = false;
        const int nResult = this->Run(dlg, [&](DialogHandle& d) {
            d.Type(IDC_NAME, "z");
            c.fnEnd(d);
            // IsOpen is read inside the script, right after the ending action, to prove the action
            // itself closed the dialog rather than the driver's cancel.
            bClosed = !d.IsOpen();
        });
        EXPECT_TRUE(bClosed);
        EXPECT_EQ(nResult, c.nResult);
        // Only a confirmed dialog reads its fields back.
        EXPECT_EQ(dlg.m_strName, c.nResult == IDOK ? "z" : "");
    }
}

// No script is queued, because the dialog ends from OnShowWindow. DoModal must return IDOK at
// once, having logged only "shown", and leave no modal state behind.
TYPED_TEST(DialogContract, ADialogThatEndsAsItIsShownReturnsAtOnce) {
    TestDialog dlg;
    dlg.m_bEndWhenShown = true;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_log, std::vector<std::string>{"shown"});
    EXPECT_FALSE(AfxGetBackend().IsModalActive());
}

}  // namespace
