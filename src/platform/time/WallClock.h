#pragma once

#include <chrono>
#include <cstdint>

namespace tobrins::platform::time {

// The UTC wall clock. Code reads it through Current() so tests and headless runs can put
// their own clock in place of the system's.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    virtual ~WallClock() = default;

    virtual TimePoint UtcNow() const = 0;

    // Whole Unix seconds, rounded down (so an instant before 1970 with a fraction goes further back).
    std::int64_t UnixSeconds() const { return ToUnixSeconds(UtcNow()); }
    // Unix seconds with the fraction kept.
    double UnixSecondsPrecise() const { return ToUnixSecondsPrecise(UtcNow()); }

    static std::int64_t ToUnixSeconds(TimePoint instant);
    static double ToUnixSecondsPrecise(TimePoint instant);
    // Rounded to the clock's tick. A value the clock cannot hold (not finite, or centuries away)
    // is logged and gives the epoch.
    static TimePoint FromUnixSeconds(std::int64_t seconds);
    static TimePoint FromUnixSecondsPrecise(double seconds);

    // The clock the game reads. SetCurrent swaps it (tests, headless runs); nullptr restores
    // the system clock. The caller keeps the clock alive while it is current.
    static WallClock& Current();
    static void SetCurrent(WallClock* clock);
};

}  // namespace tobrins::platform::time
