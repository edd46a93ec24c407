/*
 * Counts seconds into one counter, either from a supplied stream or from a delay loop of its own.
 * Start picks the source and registers how to stop it in the disposable, which Dispose clears. The
 * count survives a stop, so a later Start adds to it.
 */
#include "events/EventDurationTimer.h"

#include <memory>
#include <utility>

#include "platform/log/Logger.h"
#include "platform/reactive/Disposable.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/DelayType.h"
#include "platform/task/Task.h"
#include "platform/task/Waits.h"

namespace tobrins::events {

EventDurationTimer::EventDurationTimer(
    std::optional<platform::reactive::Observable<platform::reactive::Unit>> seconds)
    : seconds_(std::move(seconds)) {}

EventDurationTimer::~EventDurationTimer() {
    Dispose();
}

void EventDurationTimer::Start() {
    if (counting_) {
        platform::log::Logger::Log("Timer already started");
        return;
    }
    counting_ = true;
    if (seconds_.has_value()) {
        disposable_.Add(seconds_->Subscribe([this] { ++passed_; }));
        return;
    }
    // Real time, so a slowed or paused game clock does not shorten the time spent in the event.
    auto stop = std::make_shared<platform::task::CancellationTokenSource>();
    // The lambda captures nothing and takes its inputs as parameters, because a coroutine keeps
    // its parameters but not the captures of a lambda that is gone.
    auto count = [](std::int64_t* passed, platform::task::CancellationToken token) -> platform::task::Task<> {
        while (!token.IsCancellationRequested()) {
            co_await platform::task::Delay(1.0, platform::task::DelayType::Realtime, token);
            // Cancellation may come during the wait; checking again keeps the unfinished second
            // out and leaves the counter's pointer untouched.
            if (token.IsCancellationRequested()) {
                co_return;
            }
            ++*passed;
        }
    };
    count(&passed_, stop->Token()).Forget();
    disposable_.Add(platform::reactive::Disposable::Create([stop] { stop->Cancel(); }));
}

void EventDurationTimer::Dispose() {
    disposable_.Clear();
    counting_ = false;
}

}  // namespace tobrins::events
