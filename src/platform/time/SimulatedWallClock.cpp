/*
 * Adds the frame clock's real-time seconds, rounded to the nearest tick, to a fixed start, so the
 * reading moves only when that clock does.
 */
#include "platform/time/SimulatedWallClock.h"

namespace tobrins::platform::time {

SimulatedWallClock::SimulatedWallClock(TimePoint start, const FrameClock& clock)
    : start_(start), clock_(clock) {}

WallClock::TimePoint SimulatedWallClock::UtcNow() const {
    const std::chrono::duration<double> elapsed(clock_.RealtimeSinceStartup());
    return start_ + std::chrono::round<TimePoint::duration>(elapsed);
}

}  // namespace tobrins::platform::time
