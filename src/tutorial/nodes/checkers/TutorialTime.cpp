/*
 * Converts seconds to whole milliseconds and reads the current clocks on each call, keeping no
 * state.
 */
#include "tutorial/nodes/checkers/TutorialTime.h"

#include <algorithm>
#include <cmath>

#include "platform/time/FrameClock.h"

namespace tobrins::tutorial {

TutorialTime::Span TutorialTime::FromSeconds(double seconds) {
    // About three hundred centuries: longer than any wait, and far inside what a span holds.
    constexpr double LongestSeconds = 1e12;
    // NaN and infinity have no millisecond value to round to, so they count as no time.
    if (!std::isfinite(seconds)) {
        return Span::zero();
    }
    // Clamping first keeps the product within 1e15, which fits 64 bits. For example, 0.0166 s
    // becomes 16.6 and rounds to 17 ms.
    return Span(std::llround(std::clamp(seconds, -LongestSeconds, LongestSeconds) * 1000.0));
}

TutorialTime::Span TutorialTime::FrameDelta() {
    return FromSeconds(FrameDeltaSeconds());
}

double TutorialTime::FrameDeltaSeconds() {
    return platform::time::FrameClock::Current().DeltaTime();
}

std::int64_t TutorialTime::FrameCount() {
    return platform::time::FrameClock::Current().FrameCount();
}

platform::time::WallClock::TimePoint TutorialTime::UtcNow() {
    return platform::time::WallClock::Current().UtcNow();
}

}  // namespace tobrins::tutorial
