// The headless file watcher: reports reach exactly the watches of their path while they live.

#include <gtest/gtest.h>

#include "platform/headless/headless_file_watch.h"

namespace {

TEST(HeadlessFileWatch, ReportsReachTheWatchesOfThePathWhileTheyLive) {
    HeadlessFileWatchService service;
    int nFirst = 0;
    int nSecond = 0;
    int nOther = 0;
    auto pFirst = service.Watch("/data/a.bin", [&] { ++nFirst; });
    auto pSecond = service.Watch("/data/a.bin", [&] { ++nSecond; });
    auto pOther = service.Watch("/data/b.bin", [&] { ++nOther; });

    EXPECT_EQ(service.ReportChange("/data/a.bin"), 2);
    EXPECT_EQ(nFirst, 1);
    EXPECT_EQ(nSecond, 1);
    EXPECT_EQ(nOther, 0);

    pFirst.reset();
    EXPECT_EQ(service.ReportChange("/data/a.bin"), 1);
    EXPECT_EQ(nFirst, 1) << "no report after the watch ended";
    pSecond.reset();
    EXPECT_FALSE(service.IsWatched("/data/a.bin"));
    EXPECT_TRUE(service.IsWatched("/data/b.bin"));
}

TEST(HeadlessFileWatch, AWatchEndedByAnEarlierReportIsNotToldAgain) {
    HeadlessFileWatchService service;
    std::unique_ptr<IFileWatch> pSecond;
    int nSecond = 0;
    // The first watch's owner closes the other one, as a frame closing on a report would.
    auto pFirst = service.Watch("/data/a.bin", [&] { pSecond.reset(); });
    pSecond = service.Watch("/data/a.bin", [&] { ++nSecond; });
    EXPECT_EQ(service.ReportChange("/data/a.bin"), 1);
    EXPECT_EQ(nSecond, 0);
}

}  // namespace
