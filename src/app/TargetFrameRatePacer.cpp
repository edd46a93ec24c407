/*
 * Wraps a real-time pacer and hands it a new rate just before the frame that should use it.
 */
#include "app/TargetFrameRatePacer.h"

#include <cmath>
#include <utility>

namespace tobrins::app {

namespace engine = platform::engine;

// rate_ is declared before pacer_, so it is already set when pacer_ is built from it.
TargetFrameRatePacer::TargetFrameRatePacer(RateSource rate, engine::RealtimeFramePacer::Now now,
                                           engine::RealtimeFramePacer::SleepUntil sleepUntil)
    : source_(std::move(rate)),
      rate_(engine::RealtimeFramePacer::kDefaultFrameRate),
      pacer_(rate_, std::move(now), std::move(sleepUntil)) {}

engine::FrameTiming TargetFrameRatePacer::NextFrame() {
    // An empty source counts as 0 and so ends at the default rate, as NaN and infinity do.
    const double asked = source_ ? source_() : 0.0;
    const double rate =
        std::isfinite(asked) && asked > 0.0 ? asked : engine::RealtimeFramePacer::kDefaultFrameRate;
    if (rate != rate_) {
        rate_ = rate;
        pacer_.SetTargetFrameRate(rate);
    }
    return pacer_.NextFrame();
}

}  // namespace tobrins::app
