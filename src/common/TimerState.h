#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

namespace tobrins::common {

// Spans of timers count 100-nanosecond ticks, the resolution their saved and configured values use.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using DateTime = std::chrono::time_point<std::chrono::system_clock, TimeSpan>;

// How far a countdown has run: a value, each change makes a new state.
struct TimerState {
    TimeSpan Duration{};
    TimeSpan Progress{};

    TimeSpan LeftTime() const { return Duration - Progress; }

    // Anything left, even one tick, is more than the smallest positive float of seconds, so a
    // countdown is finished exactly when nothing is left.
    bool IsFinished() const { return LeftTime().count() <= 0; }

    TimerState AddProgress(TimeSpan newProgress) const {
        const std::int64_t room = Duration.count() - Progress.count();
        if (newProgress.count() >= room) {
            return {Duration, Duration};
        }
        return {Duration, Progress + newProgress};
    }

    // Share of the duration that has run; a countdown without any duration is complete.
    float ProgressRatio() const {
        if (Duration.count() <= 0) {
            return 1.0f;
        }
        return static_cast<float>(std::chrono::duration<double>(Progress).count() /
                                  std::chrono::duration<double>(Duration).count());
    }

    friend bool operator==(const TimerState&, const TimerState&) = default;
};

}  // namespace tobrins::common
