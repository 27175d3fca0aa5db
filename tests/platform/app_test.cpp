// The application object: the command line, the settings store, message boxes and the run.

#include <gtest/gtest.h>

#include <vector>

#include "platform/afx_ids.h"
#include "platform/app.h"
#include "platform/headless/headless_backend.h"
#include "test_program.h"

namespace {

// One row of the parameterised command-line test; the test puts "octopad" in front of args as the
// program name, and szFile is the expected result, an empty string when no argument counts as a
// file.
struct CommandLineCase {
    const char* szName;
    std::vector<const char*> args;  // after the program name
    const char* szFile;
};

// The rows pin down the rules: a path starting with '/' is a file, a lone "-" is a switch, the
// first file beats later ones, and after "--" the next argument is taken as a file even when it
// starts with '-'.
const CommandLineCase kCommandLineCases[] = {
    {"None", {}, ""},
    {"AbsolutePathIsNotASwitch", {"/tmp/disk.img"}, "/tmp/disk.img"},
    {"SwitchesAreSkipped", {"-v", "--verbose", "data.bin"}, "data.bin"},
    {"FirstFileWins", {"a.bin", "b.bin"}, "a.bin"},
    {"DoubleDashEndsSwitches", {"--", "-odd-name.bin"}, "-odd-name.bin"},
    {"OnlySwitches", {"-x", "-"}, ""},
};

class CommandLineTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, FindsTheFirstArgumentThatIsNotASwitch) {
    HeadlessBackend backend;
    CWinApp app(backend);
    // argv[0] is the program name and argc counts it, so "FirstFileWins" passes argc 3 and the
    // parser looks from argv[1] on.
    std::vector<const char*> argv{"octopad"};
    argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
    app.ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(app.GetCommandLineFile(), GetParam().szFile);
}

INSTANTIATE_TEST_SUITE_P(Platform, CommandLineTest, ::testing::ValuesIn(kCommandLineCases),
                         CaseName());

TEST(ApplicationTest, SettingsLiveUnderTheOrganisationAndApplicationTitle) {
    HeadlessBackend backend;
    CWinApp app(backend);
    // The key written below ends up as organisation/application title/section/entry in the
    // backend's settings, as the last check shows with the title "Octopad".
    app.SetRegistryKey("Corvanel Applications");
    // Before any write the stored value is missing, so the default of 10 comes back unchanged.
    EXPECT_EQ(app.GetProfileInt("Settings", "left", 10), 10);
    app.WriteProfileInt("Settings", "left", 42);
    EXPECT_EQ(app.GetProfileInt("Settings", "left", 10), 42);
    EXPECT_EQ(backend.GetSettings().at("Corvanel Applications/Octopad/Settings/left"), 42);
}

TEST(ApplicationTest, MessageBoxesAreCaptionedAndAnsweredAsScripted) {
    HeadlessBackend backend;
    CWinApp app(backend);
    // Without a queued answer the backend answers an OK box with IDOK and a Yes/No/Cancel box with
    // IDCANCEL; a queued answer is used up by the next box only.
    EXPECT_EQ(AfxMessageBox("Saved.", MB_OK | MB_ICONWARNING), IDOK);
    EXPECT_EQ(AfxMessageBox("Save changes?", MB_YESNOCANCEL | MB_ICONQUESTION), IDCANCEL);
    backend.QueueMessageBoxAnswer(IDNO);
    EXPECT_EQ(AfxMessageBox("Save changes?", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);

    // Every box is recorded in the order shown, scripted or not, and each takes the application
    // title as its caption.
    const std::vector<MessageBoxRequest>& boxes = backend.GetShownBoxes();
    ASSERT_EQ(boxes.size(), 3U);
    EXPECT_EQ(boxes[0].strText, "Saved.");
    EXPECT_EQ(boxes[0].strCaption, "Octopad");
    EXPECT_EQ(boxes[2].nType, MB_YESNOCANCEL | MB_ICONQUESTION);
    EXPECT_FALSE(backend.IsModalActive());
}

/// An application whose start-up queues work that ends the loop.
class QuittingApp : public CWinApp {
  public:
    // m_bStarts is what InitInstance reports, so one class covers both a start-up that succeeds
    // and one that fails.
    QuittingApp(HeadlessBackend& backend, bool bStarts) : CWinApp(backend), m_bStarts(bStarts) {}

    // Posts one task that counts itself and then posts a second task that quits with code 5;
    // neither runs unless Run goes on to its loop.
    bool InitInstance() override {
        GetBackend().Post([this] {
            ++m_nPostedRuns;
            GetBackend().Post([this] { GetBackend().Quit(5); });
        });
        return m_bStarts;
    }
    int ExitInstance() override { return 7; }

    bool m_bStarts;
    int m_nPostedRuns = 0;
};

// Run parses the command line whatever InitInstance returns, and returns ExitInstance's 7 rather
// than the quit code 5; the posted work and the quit happen only when start-up succeeded.
TEST(ApplicationTest, RunLoopsOnlyWhenStartUpSucceeded) {
    const char* argv[] = {"octopad", "file.bin"};
    for (bool bStarts : {true, false}) {
        SCOPED_TRACE(bStarts ? "starts" : "fails to start");
        HeadlessBackend backend;
        QuittingApp app(backend, bStarts);
        EXPECT_EQ(app.Run(2, argv), 7);
        EXPECT_EQ(app.GetCommandLineFile(), "file.bin");
        EXPECT_EQ(app.m_nPostedRuns, bStarts ? 1 : 0);
        EXPECT_EQ(backend.IsQuit(), bStarts);
    }
}

// The constructor makes the object the one AfxGetApp returns, and AfxGetBackend the backend it was
// built on; after the destructor AfxGetApp gives null again.
TEST(ApplicationTest, TheApplicationObjectIsKnownWhileItLives) {
    HeadlessBackend backend;
    {
        CWinApp app(backend);
        EXPECT_EQ(AfxGetApp(), &app);
        EXPECT_EQ(&AfxGetBackend(), &backend);
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
}

}  // namespace
