#pragma once

#include <cstdint>

#include "platform/engine/FramePacer.h"

namespace tobrins::platform::engine {

// Headless pacing: frames follow each other without waiting, each exactly one fixed step long,
// and real time is simulated too, so a run gives the same clock readings every time.
class SimulatedFramePacer : public FramePacer {
public:
    static constexpr double kDefaultFrameSeconds = 1.0 / 60.0;

    // A step that is not a positive finite number is logged and replaced by the default.
    // startRealtime is the real time the simulation starts from (that of the clock being fed).
    explicit SimulatedFramePacer(double frameSeconds = kDefaultFrameSeconds, double startRealtime = 0.0);

    FrameTiming NextFrame() override;

    double FrameSeconds() const { return frameSeconds_; }

private:
    double frameSeconds_;
    double startRealtime_;
    std::int64_t frames_ = 0;
};

}  // namespace tobrins::platform::engine
