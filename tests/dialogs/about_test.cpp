// The About box: the icon, the name and version, and OK, from Help > About or its button,
// with or without an open file.

#include <gtest/gtest.h>

#include <functional>

#include "dialog_host.h"
#include "platform/afx_ids.h"
#include "res/resource.h"

namespace {

// One way to open and end the About box: bWithFile opens a file first, end closes the dialog from
// inside the script, and nResult is the code the dialog must end with.
struct AboutCase {
    const char* name;
    bool bWithFile;
    std::function<void(HeadlessDialog&)> end;
    int nResult;
};

// Escape ends with IDCANCEL, while OK and Enter end with IDOK; all three rows run the same test
// body.
const AboutCase kAboutCases[] = {
    {"OkWithoutAFile", false, [](HeadlessDialog& dlg) { dlg.Click(IDOK); }, IDOK},
    {"EnterWithAFile", true, [](HeadlessDialog& dlg) { dlg.PressEnter(); }, IDOK},
    {"EscapeWithAFile", true, [](HeadlessDialog& dlg) { dlg.PressEscape(); }, IDCANCEL},
};

class AboutBox : public testing::TestWithParam<AboutCase> {};

TEST_P(AboutBox, ShowsTheProgramAndItsVersionAndEnds) {
    const AboutCase& c = GetParam();
    DialogHost host;
    if (c.bWithFile)
        host.Open("abc");
    EXPECT_TRUE(host.IsEnabled(ID_APP_ABOUT));
    bool bSawIt = false;
    // Run hands back SendCommand's result, and bSawIt separately proves that the queued script was
    // given a dialog.
    ASSERT_TRUE(host.Run(ID_APP_ABOUT, [&](HeadlessDialog& dlg) {
        bSawIt = true;
        EXPECT_EQ(dlg.TemplateID(), IDD_ABOUTBOX);
        EXPECT_EQ(dlg.Title(), "About Octopad");
        EXPECT_EQ(dlg.Text(IDOK), "OK");
        EXPECT_TRUE(dlg.IsEnabled(IDOK));
        c.end(dlg);
        EXPECT_FALSE(dlg.IsOpen());
    }));
    EXPECT_TRUE(bSawIt);
    const std::vector<ShownDialog>& shown = host.m_host.m_backend.GetShownDialogs();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].nResult, c.nResult);
    bool bVersion = false;
    // Any control may carry the version text, so every recorded control is scanned rather than one
    // known ID.
    for (const HeadlessControl& control : shown[0].controls)
        bVersion = bVersion || control.strText == "Octopad Version 2.1.0";
    EXPECT_TRUE(bVersion);
    EXPECT_TRUE(host.TakeBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Dialogs, AboutBox, testing::ValuesIn(kAboutCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
