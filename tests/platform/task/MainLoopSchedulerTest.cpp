/*
 * Checks a scheduler that keeps posted actions in a queue per frame phase and runs them when that
 * phase is run. Tests call RunPhase themselves, so they control which queue is drained and can
 * look at the trace between phases. They also cover reposting from within an action, actions that
 * throw, and the replaceable current scheduler.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/ScopedLogCapture.h"
#include "platform/task/MainLoopScheduler.h"

namespace tobrins::platform::task {
namespace {

TEST(MainLoopSchedulerTest, EachPhaseRunsItsOwnQueueInOrder) {
    MainLoopScheduler scheduler;
    std::vector<std::string> trace;
    scheduler.Post([&] { trace.push_back("end"); }, FramePhase::EndOfFrame);
    // Posted without a phase, this lands in the Update queue, ahead of "update 2".
    scheduler.Post([&] { trace.push_back("update 1"); });
    scheduler.Post([&] { trace.push_back("late"); }, FramePhase::LateUpdate);
    scheduler.Post([&] { trace.push_back("update 2"); }, FramePhase::Update);
    scheduler.Post({}, FramePhase::Update);  // an empty action is not queued
    EXPECT_TRUE(scheduler.HasPending());

    scheduler.RunPhase(FramePhase::Update);
    EXPECT_EQ(trace, (std::vector<std::string>{"update 1", "update 2"}));
    // EndOfFrame is run before LateUpdate on purpose: the caller decides the order of phases, and
    // running one leaves the other queues alone.
    scheduler.RunPhase(FramePhase::EndOfFrame);
    scheduler.RunPhase(FramePhase::LateUpdate);
    EXPECT_EQ(trace, (std::vector<std::string>{"update 1", "update 2", "end", "late"}));
    EXPECT_FALSE(scheduler.HasPending());
}

TEST(MainLoopSchedulerTest, WorkPostedWhileAPhaseRunsWaitsForItsNextRun) {
    MainLoopScheduler scheduler;
    int runs = 0;
    // The type is spelled out because a lambda held in an auto variable could not name itself in
    // its own initializer. Were reposted work run in the same pass, this action would keep the
    // first RunPhase from ending.
    std::function<void()> poller = [&] {
        ++runs;
        scheduler.Post(poller);
    };
    scheduler.Post(poller);
    scheduler.RunPhase(FramePhase::Update);
    EXPECT_EQ(runs, 1);
    scheduler.RunPhase(FramePhase::LateUpdate);
    EXPECT_EQ(runs, 1);
    scheduler.RunPhase(FramePhase::Update);
    EXPECT_EQ(runs, 2);
}

TEST(MainLoopSchedulerTest, AFailingActionIsLoggedAndTheRestStillRun) {
    log::ScopedLogCapture capture;
    MainLoopScheduler scheduler;
    std::vector<int> ran;
    scheduler.Post([&] { ran.push_back(1); });
    scheduler.Post([] { throw std::runtime_error("queued failure"); });
    // An int does not derive from std::exception, so the count of 2 below needs a handler for
    // other thrown types as well.
    scheduler.Post([] { throw 42; });
    scheduler.Post([&] { ran.push_back(4); });
    scheduler.RunPhase(FramePhase::Update);
    EXPECT_EQ(ran, (std::vector<int>{1, 4}));
    EXPECT_EQ(capture.Count(log::LogLevel::Exception), 2u);
    EXPECT_TRUE(capture.Contains("queued failure", log::LogLevel::Exception));
}

TEST(MainLoopSchedulerTest, ADestroyedCurrentSchedulerStopsBeingCurrentAndDropsItsWork) {
    MainLoopScheduler& original = MainLoopScheduler::Current();
    bool ran = false;
    {
        MainLoopScheduler scheduler;
        MainLoopScheduler::SetCurrent(&scheduler);
        EXPECT_EQ(&MainLoopScheduler::Current(), &scheduler);
        scheduler.Post([&] { ran = true; });
    }
    EXPECT_EQ(&MainLoopScheduler::Current(), &original);
    // Running the earlier scheduler shows that the pending action was dropped with its own
    // scheduler and not handed over.
    original.RunPhase(FramePhase::Update);
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace tobrins::platform::task
