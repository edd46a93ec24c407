/*
 * Checks the queue that spreads work over frames. LateTick runs actions in the order they were
 * scheduled until its time budget is used up and leaves the rest for later calls. Time is a field
 * that the actions move forward themselves, so the results do not depend on the speed of the
 * machine.
 */
#include "startup/SchedulerService.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/ScopedLogCapture.h"

namespace tobrins::startup {
namespace {

using Clock = platform::time::Stopwatch::Clock;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;
using std::chrono::milliseconds;

// A stopwatch clock that only moves when an action says it took time.
class SchedulerServiceTest : public ::testing::Test {
protected:
    // Notes its id, then moves the clock as if the work had taken that long.
    void ScheduleTaking(int id, int durationMs) {
        scheduler.Schedule([this, id, durationMs] {
            ran.push_back(id);
            now += milliseconds(durationMs);
        });
    }

    Clock::time_point now{};
    int clockReads = 0;
    SchedulerService scheduler{[this] {
        // Counted so that a test can tell whether the stopwatch was used at all.
        ++clockReads;
        return now;
    }};
    std::vector<int> ran;
};

struct BudgetCase {
    std::string name;
    std::vector<int> durationsMs;
    // How many actions the first LateTick must run; the rest have to wait.
    std::size_t ranInFirstFrame;
};

class SchedulerBudgetTest : public SchedulerServiceTest, public ::testing::WithParamInterface<BudgetCase> {};

TEST_P(SchedulerBudgetTest, RunsActionsInOrderUntilTheBudgetIsSpent) {
    const BudgetCase& budget = GetParam();
    std::vector<int> all;
    for (std::size_t i = 0; i < budget.durationsMs.size(); ++i) {
        ScheduleTaking(static_cast<int>(i), budget.durationsMs[i]);
        all.push_back(static_cast<int>(i));
    }
    scheduler.LateTick();
    EXPECT_EQ(ran, std::vector<int>(all.begin(), all.begin() + static_cast<long>(budget.ranInFirstFrame)));
    EXPECT_EQ(scheduler.WorkComplete(), budget.ranInFirstFrame == all.size());

    // What is left waits for the next frames, in order, at least one per frame.
    for (std::size_t frame = 0; frame < all.size() && !scheduler.WorkComplete(); ++frame) {
        const std::size_t before = ran.size();
        scheduler.LateTick();
        EXPECT_GT(ran.size(), before);
    }
    EXPECT_EQ(ran, all);
}

// The budget is checked between actions, and reaching 8 ms counts as spent. With {3, 3, 3, 3} the
// third action starts at 6 ms and ends at 9, so the fourth waits. With {7, 1, 1} the second still
// starts at 7 ms and ends at exactly 8, so the third waits.
INSTANTIATE_TEST_SUITE_P(Budgets, SchedulerBudgetTest,
                         ::testing::Values(BudgetCase{"ThreeOfFour", {3, 3, 3, 3}, 3},
                                           BudgetCase{"JustUnder", {7, 1, 1}, 2},
                                           BudgetCase{"ExactlySpent", {8, 1}, 1},
                                           // A long action still runs: never a frame without progress.
                                           BudgetCase{"LongFirst", {20, 1, 1}, 1},
                                           BudgetCase{"InstantActions", std::vector<int>(100, 0), 100}),
                         [](const ::testing::TestParamInfo<BudgetCase>& info) { return info.param.name; });

TEST_F(SchedulerServiceTest, AnEmptyQueueLeavesTheStopwatchAlone) {
    EXPECT_TRUE(scheduler.WorkComplete());
    scheduler.LateTick();
    EXPECT_EQ(clockReads, 0);
}

TEST_F(SchedulerServiceTest, AFailingActionEndsOnlyItself) {
    const ScopedLogCapture capture;
    ScheduleTaking(1, 0);
    scheduler.Schedule([] { throw std::runtime_error("reaction failed"); });
    ScheduleTaking(2, 0);
    scheduler.LateTick();
    // The failure is caught for each action, so the one behind it still runs in the same frame.
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_TRUE(capture.Contains("reaction failed", LogLevel::Exception));
}

TEST_F(SchedulerServiceTest, WorkScheduledByAnActionRunsAfterTheQueuedWork) {
    scheduler.Schedule([this] {
        ran.push_back(1);
        // Queued behind action 2, which is already waiting, but still run by the same LateTick
        // because no time has passed.
        ScheduleTaking(3, 0);
    });
    ScheduleTaking(2, 0);
    scheduler.LateTick();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(SchedulerServiceTest, AnEmptyActionIsRefused) {
    const ScopedLogCapture capture;
    scheduler.Schedule({});
    // Refused when it is scheduled, with one logged error, so an empty function never gets into
    // the queue.
    EXPECT_TRUE(scheduler.WorkComplete());
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

}  // namespace
}  // namespace tobrins::startup
