#pragma once

#include "platform/time/FrameClock.h"
#include "platform/time/WallClock.h"

namespace tobrins::platform::time {

// A wall clock that starts at a given instant and then follows the frame clock's real time
// since start-up. Headless runs use it so that an hour of simulated play is also an hour on
// the wall clock, however fast the frames actually ran.
class SimulatedWallClock final : public WallClock {
public:
    // The frame clock must outlive this clock.
    SimulatedWallClock(TimePoint start, const FrameClock& clock);

    TimePoint UtcNow() const override;

    TimePoint Start() const { return start_; }

private:
    TimePoint start_;
    const FrameClock& clock_;
};

}  // namespace tobrins::platform::time
