#pragma once

#include <chrono>
#include <cstdint>

#include "platform/time/WallClock.h"

namespace tobrins::tutorial {

// The tutorial's time sources. Spans made from seconds are whole milliseconds, rounded to the
// nearest with halves away from zero, so frame deltas add up without drift.
class TutorialTime {
public:
    using Span = std::chrono::milliseconds;

    static Span FromSeconds(double seconds);
    // This frame's delta of game time, as a span.
    static Span FrameDelta();
    // This frame's delta in seconds, unrounded.
    static double FrameDeltaSeconds();
    static std::int64_t FrameCount();
    // The device's UTC clock (not the server's).
    static platform::time::WallClock::TimePoint UtcNow();
};

}  // namespace tobrins::tutorial
