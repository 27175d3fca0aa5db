// The dialog templates: what the backends and the dialogs rely on when they lay them out and
// address their controls.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/afx_ids.h"
#include "platform/resources.h"
#include "res/resource.h"

namespace {

// One parameter row: szName names the instantiated test and nID is the template to load.
struct TemplateCase {
    const char* szName;
    UINT nID;
    std::vector<int> needed;  // the controls the program addresses
};

// Each row becomes one instance of the parameterized test below; a template without a row here is
// not checked by it.
const TemplateCase kTemplates[] = {
    {"About", IDD_ABOUTBOX, {IDOK}},
    {"FindData",
     IDD_FIND_DATA,
     {IDOK, IDCANCEL, IDC_FIND_TEXT, IDC_FIND_HEX, IDC_RADIO_TEXT, IDC_RADIO_HEX}},
    {"CopyBytes",
     IDD_COPY_BYTES,
     {IDOK, IDCANCEL, IDC_RADIO_COUNT, IDC_RADIO_TO, IDC_COPY_COUNT, IDC_COPY_TO}},
    {"Jump", IDD_JUMP, {IDOK, IDCANCEL, IDC_JUMP_OFFSET}},
    {"ReplaceData", IDD_REPLACE_DATA, {IDOK, IDCANCEL, IDC_FIND_WHAT, IDC_REPLACE_WITH}},
};

class DialogTemplateTest : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(DialogTemplateTest, HasUniqueIdsOneDefaultButtonAndEveryControlInside) {
    const TemplateCase& c = GetParam();
    const DialogTemplate* pTemplate = LoadDialogResource(c.nID);
    // ASSERT stops the case here, so the pointer is never used when null.
    ASSERT_NE(pTemplate, nullptr);
    EXPECT_EQ(pTemplate->nID, c.nID);
    EXPECT_FALSE(pTemplate->strTitle.empty());
    EXPECT_FALSE(pTemplate->strFontFace.empty());
    EXPECT_GT(pTemplate->nPointSize, 0);
    // A close box needs a caption to sit in.
    EXPECT_EQ(pTemplate->nStyle & (WS_CAPTION | WS_SYSMENU), WS_CAPTION | WS_SYSMENU);

    // Holds only real control ids; labels and icons all share IDC_STATIC, so repeats of it are
    // exempt from the uniqueness check.
    std::set<int> ids;
    int nDefaults = 0;
    for (const DlgControlDef& control : pTemplate->controls) {
        // Every failure inside the loop is reported with the control's text and id.
        SCOPED_TRACE(control.strText + " " + std::to_string(control.nID));
        if (control.nID != IDC_STATIC) {
            EXPECT_TRUE(ids.insert(control.nID).second) << "duplicate id";
        }
        nDefaults += control.eKind == DlgControlKind::DefPushButton ? 1 : 0;
        EXPECT_GE(control.x, 0);
        EXPECT_GE(control.y, 0);
        EXPECT_GT(control.cx, 0);
        EXPECT_GT(control.cy, 0);
        // Each control must lie wholly inside the template: a control at x 150 with cx 60 fails in
        // a template 200 wide.
        EXPECT_LE(control.x + control.cx, pTemplate->cx);
        EXPECT_LE(control.y + control.cy, pTemplate->cy);
        // Whoever addresses a control needs an id for it.
        const bool bAddressed =
            control.eKind != DlgControlKind::Label && control.eKind != DlgControlKind::Icon;
        // Checked both ways round: any control other than a label or icon must not use IDC_STATIC,
        // and a label or icon must use it.
        EXPECT_EQ(bAddressed, control.nID != IDC_STATIC);
    }
    // Zero default buttons fails as surely as two.
    EXPECT_EQ(nDefaults, 1);
    // A set's count is 0 or 1, so 1 means the needed id is present.
    for (int nID : c.needed)
        EXPECT_EQ(ids.count(nID), 1U) << "missing control " << nID;
}

// The lambda turns each row's szName into the instance name, so output reads .../FindData rather
// than a numeric index.
INSTANTIATE_TEST_SUITE_P(Res, DialogTemplateTest, ::testing::ValuesIn(kTemplates),
                         [](const auto& row) { return std::string(row.param.szName); });

// IDR_MAINFRAME names menu, accelerator and toolbar resources but no dialog, so asking for it as a
// dialog must give null.
TEST(DialogTemplateTest, UnknownTemplateIsNull) {
    EXPECT_EQ(LoadDialogResource(IDR_MAINFRAME), nullptr);
}

}  // namespace
