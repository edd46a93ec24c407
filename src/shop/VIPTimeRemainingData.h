#pragma once

#include <cstdint>
#include <memory>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace tobrins::shop {

// The VIP subscription's period and the seconds left of it, as the promotion views show them.
class VIPTimeRemainingData {
public:
    VIPTimeRemainingData(std::int64_t duration, std::int64_t timeRemaining);

    std::int64_t Duration() const { return duration_; }
    std::int64_t TimeRemaining() const { return timeRemaining_; }
    // Raises TimeRemainingChanged with the new value.
    void SetTimeRemaining(std::int64_t value);
    // Takes the seconds off, never below 0, and raises TimeRemainingChanged.
    void TimeRemainingUpdate(std::int64_t addedTime);
    // Sets both without raising the event.
    void UpdateData(std::int64_t duration, std::int64_t timeRemaining);
    // Drops every handler of TimeRemainingChanged.
    void ClearTimeRemainingChanged();

    platform::reactive::Observable<std::int64_t> TimeRemainingChanged() const { return *changed_; }

private:
    std::int64_t duration_ = 0;
    std::int64_t timeRemaining_ = 0;
    std::unique_ptr<platform::reactive::Subject<std::int64_t>> changed_ =
        std::make_unique<platform::reactive::Subject<std::int64_t>>();
};

}  // namespace tobrins::shop
