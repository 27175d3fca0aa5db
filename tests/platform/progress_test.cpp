// Long work on the user-interface thread, timed on a clock the test moves by hand.

#include <gtest/gtest.h>

#include <chrono>

#include "platform/progress.h"
#include "test_program.h"

namespace {

using namespace std::chrono_literals;

// The fixture drives the progress service from a clock it owns, starting at a default-made time
// point and moving only through StepAt.
class ProgressTest : public PlatformTest {
  protected:
    void SetUp() override {
        PlatformTest::SetUp();
        m_progress.SetClock([this] { return m_tNow; });
    }
    void TearDown() override { m_progress.SetClock(nullptr); }

    /// Moves the clock on by d, then reports nDone of 100.
    bool StepAt(CProgressScope& scope, IProgressService::Clock::duration d, std::uint64_t nDone) {
        m_tNow += d;
        return scope.Step(nDone, 100);
    }

    // Refers to the service inside the backend the base fixture owns, so every step and check in a
    // test sees that one object.
    HeadlessProgressService& m_progress = m_backend.GetProgressService();
    IProgressService::Clock::time_point m_tNow{};
};

// At 499 ms nothing is shown and nothing is modal; the step that brings the total to 500 ms shows
// the text with that step's count and makes the backend modal, and later steps update the same
// entry.
TEST_F(ProgressTest, ShowsNothingForTheFirstHalfSecondThenTheTextAndTheProgress) {
    CProgressScope scope("Searching");
    EXPECT_TRUE(StepAt(scope, 499ms, 40));
    EXPECT_TRUE(m_progress.GetShown().empty());
    EXPECT_FALSE(m_backend.IsModalActive());

    EXPECT_TRUE(StepAt(scope, 1ms, 41));
    ASSERT_EQ(m_progress.GetShown().size(), 1U);
    const ShownProgress& shown = m_progress.GetShown().front();
    EXPECT_EQ(shown.strText, "Searching");
    EXPECT_EQ(shown.nDone, 41U);
    EXPECT_EQ(shown.nTotal, 100U);
    EXPECT_TRUE(m_backend.IsModalActive());

    EXPECT_TRUE(StepAt(scope, 40ms, 90));
    EXPECT_EQ(m_progress.GetShown().front().nDone, 90U);
}

// Leaving the scope closes the shown entry, which stays in the record with bOpen false, and ends
// the modal state.
TEST_F(ProgressTest, ClosesWithItsScope) {
    {
        CProgressScope scope("Searching");
        EXPECT_TRUE(StepAt(scope, 600ms, 1));
        EXPECT_TRUE(scope.IsShown());
    }
    ASSERT_EQ(m_progress.GetShown().size(), 1U);
    EXPECT_FALSE(m_progress.GetShown().front().bOpen);
    EXPECT_FALSE(m_backend.IsModalActive());
}

// Thirty 1 ms steps reach 30 ms and let events through once; steps of 0 ms do not move the clock,
// so a thousand more add no pass.
TEST_F(ProgressTest, LetsEventsThroughAtMostEveryThirtyMilliseconds) {
    CProgressScope scope("Searching");
    for (int i = 0; i < 29; ++i)
        StepAt(scope, 1ms, 1);
    EXPECT_EQ(m_progress.GetEventPasses(), 0);
    StepAt(scope, 1ms, 1);
    EXPECT_EQ(m_progress.GetEventPasses(), 1);
    for (int i = 0; i < 1000; ++i)
        StepAt(scope, 0ms, 1);
    EXPECT_EQ(m_progress.GetEventPasses(), 1) << "a busy loop does not hand out the thread";
}

// The view is invalidated after its log is cleared, so the event pass at 30 ms shows up as exactly
// one paint.
TEST_F(ProgressTest, RepaintsWindowsWhileWorking) {
    TestChildFrame* pChild = OpenChild("a.bin");
    ASSERT_NE(pChild, nullptr);
    pChild->m_wndView.m_input.clear();
    pChild->m_wndView.Invalidate(false);
    CProgressScope scope("Searching");
    StepAt(scope, 30ms, 1);
    EXPECT_EQ(pChild->m_wndView.m_input, InputLog{"paint"});
}

// The service cancels on its second update: the 500 ms step is the first, the next is the second
// and returns false, and every later Step also returns false without adding an update.
TEST_F(ProgressTest, CancelStopsTheWorkForGood) {
    m_progress.CancelNextAfter(2);
    CProgressScope scope("Searching");
    EXPECT_TRUE(StepAt(scope, 500ms, 10)) << "one update so far";
    EXPECT_FALSE(StepAt(scope, 30ms, 20)) << "cancelled at the second";
    EXPECT_TRUE(scope.IsCancelled());
    EXPECT_FALSE(StepAt(scope, 30ms, 30));
    EXPECT_EQ(m_progress.GetShown().front().nUpdates, 2) << "nothing more after the cancel";
}

}  // namespace
