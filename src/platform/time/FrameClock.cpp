/*
 * Advances scaled and unscaled time once per BeginFrame, and gives access to a current clock that
 * falls back to a shared default.
 */
#include "platform/time/FrameClock.h"

#include <algorithm>

namespace tobrins::platform::time {
namespace {

FrameClock& DefaultClock() {
    static FrameClock clock;
    return clock;
}

FrameClock* currentFrameClock = nullptr;

}  // namespace

void FrameClock::SetTimeScale(double scale) {
    timeScale_ = std::max(0.0, scale);
}

void FrameClock::BeginFrame(double unscaledDelta, double realtimeSinceStartup) {
    // Negative deltas count as zero, so neither running time goes backwards.
    const double delta = std::max(0.0, unscaledDelta);
    ++frameCount_;
    unscaledDeltaTime_ = delta;
    unscaledTime_ += delta;
    deltaTime_ = delta * timeScale_;
    time_ += deltaTime_;
    realtimeSinceStartup_ = std::max(realtimeSinceStartup_, realtimeSinceStartup);
}

FrameClock& FrameClock::Current() {
    return currentFrameClock != nullptr ? *currentFrameClock : DefaultClock();
}

// The clock is not owned and must outlive its use here; null brings back the default.
void FrameClock::SetCurrent(FrameClock* clock) {
    currentFrameClock = clock;
}

}  // namespace tobrins::platform::time
