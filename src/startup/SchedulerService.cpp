/*
 * Schedule appends to a queue that LateTick drains from the front, timed by a stopwatch that
 * restarts on each tick that finds work. Whatever the budget leaves over stays queued for the next
 * tick.
 */
#include "startup/SchedulerService.h"

#include <chrono>
#include <exception>
#include <utility>

#include "platform/log/Logger.h"

namespace tobrins::startup {

SchedulerService::SchedulerService(platform::time::Stopwatch::NowFunction now)
    : tickBudget_(std::chrono::duration_cast<platform::time::Stopwatch::Clock::duration>(
          std::chrono::milliseconds(MillisecondBudget))),
      stopwatch_(std::move(now)) {}

void SchedulerService::Schedule(std::function<void()> action) {
    if (!action) {
        platform::log::Logger::Error("SchedulerService> an empty action was scheduled; ignored");
        return;
    }
    queue_.push_back(std::move(action));
}

void SchedulerService::LateTick() {
    if (queue_.empty()) {
        return;
    }
    stopwatch_.Restart();
    while (!queue_.empty()) {
        // With actions of 5 ms each, the checks read about 0, 5 and 10 ms: two actions run and the
        // third waits for the next tick.
        if (stopwatch_.Elapsed() >= tickBudget_) {
            break;
        }
        // Taken out first: the action may schedule more work.
        std::function<void()> action = std::move(queue_.front());
        // Popped before the call, so an action that throws is not run again.
        queue_.pop_front();
        try {
            action();
        } catch (...) {
            platform::log::Logger::Exception(std::current_exception(),
                                             "SchedulerService> a scheduled action");
        }
    }
    stopwatch_.Stop();
}

}  // namespace tobrins::startup
