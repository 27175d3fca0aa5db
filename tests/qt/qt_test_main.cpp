// Runs the Qt backend's suites in one QApplication, offscreen unless told otherwise, with the
// settings and runtime folders in a fresh temporary folder so that no test touches the user's.
//
// With --screenshot=FILE it instead shows the test program with two files and the View menu
// open, and saves the screen to FILE (run it under Xvfb with QT_QPA_PLATFORM=xcb).

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <filesystem>
#include <string>
#include <string_view>

#include "tests/qt/qt_screenshot.h"
#include "tests/qt/qt_test_program.h"

namespace {

std::filesystem::path MakePrivateHome() {
    std::string strTemplate = (std::filesystem::temp_directory_path() / "octopad-qt-XXXXXX");
    const char* pszHome = ::mkdtemp(strTemplate.data());
    if (pszHome == nullptr)
        return {};
    const std::filesystem::path home(pszHome);
    std::filesystem::create_directories(home / "config");
    std::filesystem::create_directories(home / "runtime");
    std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all);
    ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
    return home;
}

std::string ScreenshotPath(int argc, char** argv) {
    constexpr std::string_view kOption = "--screenshot=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg.starts_with(kOption))
            return std::string(arg.substr(kOption.size()));
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path home = MakePrivateHome();
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    const std::string strScreenshot = ScreenshotPath(argc, argv);
    int nResult = 0;
    {
        QtBackend backend(argc, argv);
        g_pBackend = &backend;
        // A caret that blinks twice a minute holds still while a test looks at it.
        QApplication::setCursorFlashTime(60000);
        nResult = strScreenshot.empty() ? RUN_ALL_TESTS() : SaveScreenshot(strScreenshot);
        g_pBackend = nullptr;
    }
    std::error_code error;
    if (!home.empty())
        std::filesystem::remove_all(home, error);
    return nResult;
}
