/*
 * Reads the system clock afresh on each call, holding no state.
 */
#include "platform/time/SystemWallClock.h"

namespace tobrins::platform::time {

WallClock::TimePoint SystemWallClock::UtcNow() const {
    return std::chrono::system_clock::now();
}

}  // namespace tobrins::platform::time
