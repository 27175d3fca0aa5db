// The layer's dialog machinery on the headless backend: integer exchange, radio groups, the
// record of what a dialog showed, and the script API where the contract suite does not reach.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/afx_ids.h"
#include "platform/dialog.h"
#include "res/resource.h"
#include "test_program.h"

namespace {

/// The Copy bytes template's controls, exchanged the plain way: a count as a 32-bit or a 64-bit
/// integer, two radio buttons that each start a group, and an end offset of at most 8
/// characters.
class CountDialog : public CDialog {
  public:
    // Built on the IDD_COPY_BYTES template, whose title and controls the shown-dialog record
    // reports.
    CountDialog() : CDialog(IDD_COPY_BYTES) {}

    // On open the members fill the controls, and on OK the controls are read back into them in
    // this order; m_bWide picks the 64-bit DDX_Text overload so larger counts fit.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Radio(pDX, IDC_RADIO_COUNT, m_nCountRadio);
        DDX_Radio(pDX, IDC_RADIO_TO, m_nToRadio);
        if (m_bWide)
            DDX_Text(pDX, IDC_COPY_COUNT, m_nWide);
        else
            DDX_Text(pDX, IDC_COPY_COUNT, m_nCount);
        DDX_Text(pDX, IDC_COPY_TO, m_strTo);
        DDV_MaxChars(pDX, m_strTo, 8);
    }

    bool m_bWide = false;
    int m_nCountRadio = 0;
    // DDX_Radio uses 0 for the group's first button checked and -1 for none, so the dialog opens
    // with Count checked and To clear.
    int m_nToRadio = -1;
    int m_nCount = 0;
    std::int64_t m_nWide = 0;
    std::string m_strTo;
};

class DialogTest : public PlatformTest {};

// One typed count: the text, whether the 64-bit member takes it, whether OK accepts it, and the
// value expected when it does.
struct IntegerCase {
    const char* szName;
    const char* szTyped;
    bool bWide;
    bool bAccepted;
    std::int64_t nValue;
};

// Blanks may surround the number but not split it, a sign must touch the digits, and hex is
// refused; 2147483648 is one past the int range and 9223372036854775808 one past the 64-bit range,
// while the wide member still takes 4294967296.
const IntegerCase kIntegers[] = {
    {"Plain", "42", false, true, 42},
    {"Negative", "-7", false, true, -7},
    {"PlusSign", "+5", false, true, 5},
    {"BlanksAround", "  12\t ", false, true, 12},
    {"IntMax", "2147483647", false, true, std::numeric_limits<int>::max()},
    {"IntMin", "-2147483648", false, true, std::numeric_limits<int>::min()},
    {"IntOverflow", "2147483648", false, false, 0},
    {"WideTakesLarge", "4294967296", true, true, 4294967296LL},
    {"WideOverflow", "9223372036854775808", true, false, 0},
    {"Empty", "", false, false, 0},
    {"OnlyBlanks", "   ", false, false, 0},
    {"OnlySign", "-", false, false, 0},
    {"Letters", "12a", false, false, 0},
    {"HexPrefix", "0x10", false, false, 0},
    {"BlankInside", "1 2", false, false, 0},
    {"SignAfterBlank", "- 3", false, false, 0},
};

class IntegerExchangeTest : public DialogTest, public ::testing::WithParamInterface<IntegerCase> {};

// On a rejected value the dialog stays open with focus on the count field; the script then ends
// with it still open, so DoModal returns IDCANCEL and the one warning box is the only trace.
TEST_P(IntegerExchangeTest, AcceptsOnlyADecimalIntegerInRange) {
    const IntegerCase& c = GetParam();
    CountDialog dlg;
    dlg.m_bWide = c.bWide;
    // Both members start at 99 so an accepted value is seen to overwrite the right one.
    dlg.m_nCount = 99;
    dlg.m_nWide = 99;
    m_backend.QueueDialog([&](HeadlessDialog& d) {
        d.Clear(IDC_COPY_COUNT);
        d.Type(IDC_COPY_COUNT, c.szTyped);
        d.Click(IDOK);
        if (!c.bAccepted) {
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(d.FocusID(), IDC_COPY_COUNT);
        }
    });
    const int nResult = dlg.DoModal();
    if (c.bAccepted) {
        EXPECT_EQ(nResult, IDOK);
        EXPECT_EQ(c.bWide ? dlg.m_nWide : dlg.m_nCount, c.nValue);
        EXPECT_TRUE(m_backend.GetShownBoxes().empty());
    } else {
        EXPECT_EQ(nResult, IDCANCEL);
        ASSERT_EQ(m_backend.GetShownBoxes().size(), 1U);
        EXPECT_EQ(m_backend.GetShownBoxes()[0].strText, "Please enter an integer.");
        EXPECT_EQ(m_backend.GetShownBoxes()[0].nType, MB_OK | MB_ICONWARNING);
    }
}

INSTANTIATE_TEST_SUITE_P(Dialog, IntegerExchangeTest, ::testing::ValuesIn(kIntegers), CaseName());

// With no script DoModal cancels at once, yet the dialog is still recorded with the controls as
// loaded: the count as text, the end offset with its limit of 8 from DDV_MaxChars, and focus on
// IDOK.
TEST_F(DialogTest, OpensWithTheFieldsLoadedAndIsRecordedAsShown) {
    CountDialog dlg;
    dlg.m_nCount = 16;
    dlg.m_strTo = "00000020";
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);  // no script: cancelled at once
    ASSERT_EQ(m_backend.GetShownDialogs().size(), 1U);
    const ShownDialog& shown = m_backend.GetShownDialogs()[0];
    EXPECT_EQ(shown.nTemplateID, IDD_COPY_BYTES);
    EXPECT_EQ(shown.strTitle, "Copy bytes");
    EXPECT_EQ(shown.nResult, IDCANCEL);
    EXPECT_EQ(shown.nFocusID, IDOK);  // the first tab stop
    ASSERT_NE(shown.Control(IDC_COPY_COUNT), nullptr);
    EXPECT_EQ(shown.Control(IDC_COPY_COUNT)->strText, "16");
    EXPECT_EQ(shown.Control(IDC_COPY_TO)->strText, "00000020");
    EXPECT_EQ(shown.Control(IDC_COPY_TO)->nLimit, 8);
    EXPECT_FALSE(shown.Control(IDC_COPY_TO)->bEnabled);  // disabled in the template
    EXPECT_TRUE(shown.Control(IDC_RADIO_COUNT)->bChecked);
    EXPECT_FALSE(shown.Control(IDC_RADIO_TO)->bChecked);
}

// Each button starts its own group, so DDX_Radio reads each as a group of one: checked gives 0,
// and both come back 0.
TEST_F(DialogTest, RadioButtonsThatEachStartAGroupAreExchangedAlone) {
    CountDialog dlg;
    m_backend.QueueDialog([](HeadlessDialog& d) {
        // Nothing clears the other button: each is a group of its own.
        d.Click(IDC_RADIO_TO);
        EXPECT_TRUE(d.IsChecked(IDC_RADIO_COUNT));
        EXPECT_TRUE(d.IsChecked(IDC_RADIO_TO));
        d.PressEnter();
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nCountRadio, 0);
    EXPECT_EQ(dlg.m_nToRadio, 0);
}

// CheckRadioButton works over the ID range from IDC_RADIO_COUNT to IDC_RADIO_TO, so Count is
// cleared and saves as -1.
TEST_F(DialogTest, CheckRadioButtonChecksOneOfTheRangeAndClearsTheRest) {
    CountDialog dlg;
    m_backend.QueueDialog([&](HeadlessDialog& d) {
        dlg.CheckRadioButton(IDC_RADIO_COUNT, IDC_RADIO_TO, IDC_RADIO_TO);
        EXPECT_FALSE(d.IsChecked(IDC_RADIO_COUNT));
        EXPECT_TRUE(d.IsChecked(IDC_RADIO_TO));
        EXPECT_TRUE(dlg.IsDlgButtonChecked(IDC_RADIO_TO));
        d.Click(IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nCountRadio, -1);
    EXPECT_EQ(dlg.m_nToRadio, 0);
}

// IDC_COPY_TO is disabled by the template, so typing and clearing change nothing, focus never
// lands on it, and the member keeps "1".
TEST_F(DialogTest, DisabledControlsTakeNoInput) {
    CountDialog dlg;
    dlg.m_strTo = "1";
    m_backend.QueueDialog([](HeadlessDialog& d) {
        d.Type(IDC_COPY_TO, "23");
        d.Clear(IDC_COPY_TO);
        EXPECT_EQ(d.Text(IDC_COPY_TO), "1");
        EXPECT_NE(d.FocusID(), IDC_COPY_TO);
        d.Click(IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strTo, "1");
}

// The modal flag is set only for the time DoModal runs the script, which is what makes the backend
// drop message-pane text then.
TEST_F(DialogTest, IsModalWhileItRunsSoMessagePaneTextIsDropped) {
    CountDialog dlg;
    bool bModalInside = false;
    m_backend.QueueDialog([&](HeadlessDialog&) { bModalInside = m_backend.IsModalActive(); });
    EXPECT_FALSE(m_backend.IsModalActive());
    dlg.DoModal();
    EXPECT_TRUE(bModalInside);
    EXPECT_FALSE(m_backend.IsModalActive());
}

// A template ID that does not exist makes DoModal return -1 without recording any dialog.
TEST_F(DialogTest, ATemplateThatDoesNotExistIsNotShown) {
    CDialog dlg(12345);
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_TRUE(m_backend.GetShownDialogs().empty());
}

// Before DoModal no control exists, and an unbound CEdit ignores text, reads back empty and
// reports disabled.
TEST_F(DialogTest, ItemsReadEmptyOutsideARunningDialog) {
    CountDialog dlg;
    EXPECT_EQ(dlg.GetDlgItem(IDC_COPY_COUNT), nullptr);
    CEdit edit;
    edit.SetWindowText("x");  // not bound: nothing happens
    EXPECT_EQ(edit.GetWindowText(), "");
    EXPECT_FALSE(edit.IsWindowEnabled());
}

}  // namespace
