#pragma once
// The test program of tests/contract started on the headless backend, as a fixture.

#include <gtest/gtest.h>

#include <string>

#include "tests/contract/headless_driver.h"

/// Names a parameterised case after the szName field of its row.
struct CaseName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& row) const {
        return row.param.szName;
    }
};

/// The test program, started: main frame 128 loaded and shown, no child frame yet.
class PlatformTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(m_frame.IsWindowCreated()); }

    /// Opens a child frame named strName (menu and title of resource 129); its view is
    /// 200 x 100 pixels and fully painted.
    TestChildFrame* OpenChild(const std::string& strName) { return m_driver.OpenChild(strName); }

    HeadlessDriver m_driver;
    HeadlessBackend& m_backend = m_driver.Backend();
    EventLog& m_log = m_driver.Program().m_log;
    TestMainFrame& m_frame = m_driver.Program().m_frame;
};
