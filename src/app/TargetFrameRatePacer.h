#pragma once

#include <functional>

#include "platform/engine/FramePacer.h"
#include "platform/engine/RealtimeFramePacer.h"

namespace tobrins::app {

// Real-time frames at the rate the game asks for. The rate is asked before every frame, because
// the application config that holds it loads a few frames into the run; until then, and whenever
// the answer is not a positive number, frames run at the default rate.
class TargetFrameRatePacer final : public platform::engine::FramePacer {
public:
    using RateSource = std::function<double()>;

    // now and sleepUntil as for RealtimeFramePacer (the steady clock when empty).
    explicit TargetFrameRatePacer(RateSource rate, platform::engine::RealtimeFramePacer::Now now = {},
                                  platform::engine::RealtimeFramePacer::SleepUntil sleepUntil = {});

    platform::engine::FrameTiming NextFrame() override;

    // The rate the last frame was paced at.
    double TargetFrameRate() const { return rate_; }

private:
    RateSource source_;
    double rate_;
    platform::engine::RealtimeFramePacer pacer_;
};

}  // namespace tobrins::app
