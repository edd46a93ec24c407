#include "events/EventDurationTimer.h"

#include <utility>

#include "platform/log/Logger.h"

namespace tobrins::events {

EventDurationTimer::EventDurationTimer(platform::reactive::Observable<platform::reactive::Unit> seconds)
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
    disposable_.Add(seconds_.Subscribe([this] { ++passed_; }));
}

void EventDurationTimer::Dispose() {
    disposable_.Clear();
    counting_ = false;
}

}  // namespace tobrins::events
