// Runs the contract suite; the Qt backend needs the process's one QApplication made first.

#include <gtest/gtest.h>

#include "tests/qt/qt_test_program.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RunWithQtBackend(argc, argv, [] { return RUN_ALL_TESTS(); });
}
