#pragma once

#include "platform/time/FrameClock.h"

namespace tobrins::events {

// The rating's pauses and cooldowns run on real time since application start, in single
// precision as they are kept.
struct RealRatingClock {
    static float Now() {
        return static_cast<float>(platform::time::FrameClock::Current().RealtimeSinceStartup());
    }
};

}  // namespace tobrins::events
