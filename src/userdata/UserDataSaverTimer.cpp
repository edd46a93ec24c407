/*
 * Runs one endless loop, started by the first subscription, that waits TickSeconds before each
 * tick and publishes its number to the subscribers unless a skip count is pending; destruction
 * cancels the loop's token.
 */
#include "userdata/UserDataSaverTimer.h"

#include <exception>
#include <utility>

#include "platform/log/Logger.h"
#include "platform/task/DelayType.h"
#include "platform/task/Waits.h"

namespace tobrins::userdata {

UserDataSaverTimer::~UserDataSaverTimer() {
    stop_.Cancel();
}

platform::reactive::Disposable UserDataSaverTimer::Subscribe(std::function<void(std::int64_t)> onTick) {
    platform::reactive::Disposable subscription = ticks_.Subscribe(std::move(onTick));
    // Later subscribers join the running loop; a second one would double the ticks.
    if (!started_) {
        started_ = true;
        loop_ = TickLoop(stop_.Token());
    }
    return subscription;
}

bool UserDataSaverTimer::FilterSecondsTick() {
    if (skipCounter_ <= 0.0F) {
        return true;
    }
    // A count of 2.5 drops three ticks (leaving 1.5, 0.5, -0.5) and the fourth passes.
    skipCounter_ -= 1.0F;
    return false;
}

platform::task::Task<> UserDataSaverTimer::TickLoop(platform::task::CancellationToken token) {
    for (std::int64_t tick = 0;; ++tick) {
        co_await platform::task::Delay(TickSeconds, platform::task::DelayType::Realtime, token);
        if (!FilterSecondsTick()) {
            // A skipped tick still uses up its number, so subscribers can see gaps.
            continue;
        }
        try {
            ticks_.OnNext(tick);
        } catch (...) {
            // One failed tick must not end the saving for the rest of the run.
            platform::log::Logger::Exception(std::current_exception(), "The save timer's tick failed");
        }
    }
}

}  // namespace tobrins::userdata
