#pragma once
// The backends every contract suite runs on, each named in the test names.

#include <gtest/gtest.h>

#include <string>

#include "tests/contract/headless_driver.h"
#include "tests/contract/qt_driver.h"

struct BackendName {
    template <class Driver>
    static std::string GetName(int) {
        return Driver::kName;
    }
};

using Backends = ::testing::Types<HeadlessDriver, QtDriver>;
