#pragma once

#include <cstdint>
#include <optional>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::events {

// The seconds the player spends inside an event's scene during one run.
class EventDurationTimer {
public:
    // Counts on each value of `seconds`, a stream firing once a second of real time; without one it
    // counts the seconds of the frame clock's real time itself.
    explicit EventDurationTimer(
        std::optional<platform::reactive::Observable<platform::reactive::Unit>> seconds = std::nullopt);
    EventDurationTimer(const EventDurationTimer&) = delete;
    EventDurationTimer& operator=(const EventDurationTimer&) = delete;
    ~EventDurationTimer();

    // Starting a timer that counts already logs "Timer already started" and changes nothing.
    void Start();
    std::int64_t PassedSeconds() const { return passed_; }
    bool IsCounting() const { return counting_; }
    void CleanTime() { passed_ = 0; }
    // Stops counting; the count stays.
    void Dispose();

private:
    std::optional<platform::reactive::Observable<platform::reactive::Unit>> seconds_;
    platform::reactive::CompositeDisposable disposable_;
    std::int64_t passed_ = 0;
    bool counting_ = false;
};

}  // namespace tobrins::events
