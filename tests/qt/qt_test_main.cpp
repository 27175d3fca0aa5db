// Runs the Qt backend's suites in one QApplication (see RunWithQtBackend).
//
// With --screenshot=FILE it instead shows the test program with two files and the View menu
// open, and saves the screen to FILE (run it under Xvfb with QT_QPA_PLATFORM=xcb).

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/qt/qt_screenshot.h"
#include "tests/qt/qt_test_program.h"

namespace {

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
    ::testing::InitGoogleTest(&argc, argv);
    const std::string strScreenshot = ScreenshotPath(argc, argv);
    return RunWithQtBackend(argc, argv, [&strScreenshot] {
        return strScreenshot.empty() ? RUN_ALL_TESTS() : SaveScreenshot(strScreenshot);
    });
}
