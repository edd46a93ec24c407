/*
 * Converts between time points and Unix seconds and holds the replaceable current clock as a
 * non-owning pointer, with a system clock built on first use behind it.
 */
#include "platform/time/WallClock.h"

#include <cmath>

#include "platform/log/Logger.h"
#include "platform/time/SystemWallClock.h"

namespace tobrins::platform::time {
namespace {

WallClock* currentWallClock = nullptr;

// The clock's tick is fine enough that its range ends a few centuries either side of 1970.
constexpr double kLimitSeconds = static_cast<double>(
    std::chrono::duration_cast<std::chrono::seconds>(WallClock::TimePoint::duration::max()).count() - 1);

bool InRange(double seconds) {
    if (std::isfinite(seconds) && std::abs(seconds) <= kLimitSeconds) {
        return true;
    }
    log::Logger::Warning("WallClock> {} Unix seconds cannot be represented, using the epoch", seconds);
    return false;
}

WallClock& SystemClock() {
    static SystemWallClock clock;
    return clock;
}

}  // namespace

std::int64_t WallClock::ToUnixSeconds(TimePoint instant) {
    // Flooring keeps the direction the same on both sides of 1970: half a second before the epoch
    // gives -1, where truncation would give 0.
    return std::chrono::floor<std::chrono::seconds>(instant).time_since_epoch().count();
}

double WallClock::ToUnixSecondsPrecise(TimePoint instant) {
    // A double near 1.7 billion seconds resolves about a quarter of a microsecond, so finer ticks
    // are lost.
    return std::chrono::duration<double>(instant.time_since_epoch()).count();
}

WallClock::TimePoint WallClock::FromUnixSeconds(std::int64_t seconds) {
    // Checked before the conversion to ticks, whose multiplication would overflow for a distant
    // value.
    if (!InRange(static_cast<double>(seconds))) {
        return TimePoint{};
    }
    return TimePoint(std::chrono::seconds(seconds));
}

WallClock::TimePoint WallClock::FromUnixSecondsPrecise(double seconds) {
    if (!InRange(seconds)) {
        return TimePoint{};
    }
    return TimePoint(std::chrono::round<TimePoint::duration>(std::chrono::duration<double>(seconds)));
}

WallClock& WallClock::Current() {
    return currentWallClock != nullptr ? *currentWallClock : SystemClock();
}

void WallClock::SetCurrent(WallClock* clock) {
    currentWallClock = clock;
}

}  // namespace tobrins::platform::time
