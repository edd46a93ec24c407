#pragma once

#include <deque>
#include <functional>

#include "common/IScheduler.h"
#include "platform/time/Stopwatch.h"

namespace tobrins::startup {

// Runs queued actions in the late phase of each frame, oldest first, until 8 ms of the frame
// have gone on them. The budget is checked before each action, so every frame with pending work
// runs at least one, and an action is never cut short: a frame may go over by its last action.
// An action that throws is logged and ends only itself.
class SchedulerService final : public common::IScheduler {
public:
    static constexpr int MillisecondBudget = 8;

    // The stopwatch reads the steady clock unless given another (tests).
    explicit SchedulerService(platform::time::Stopwatch::NowFunction now = {});

    // An empty action is refused with a log line.
    void Schedule(std::function<void()> action) override;
    bool WorkComplete() const override { return queue_.empty(); }

    void LateTick();

private:
    platform::time::Stopwatch::Clock::duration tickBudget_;
    platform::time::Stopwatch stopwatch_;
    std::deque<std::function<void()>> queue_;
};

}  // namespace tobrins::startup
