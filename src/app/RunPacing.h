#pragma once

#include <functional>
#include <memory>

#include "app/TargetFrameRatePacer.h"

namespace tobrins::platform::engine {
class FramePacer;
}
namespace tobrins::platform::time {
class SimulatedWallClock;
class WallClock;
}  // namespace tobrins::platform::time

namespace tobrins::app {

// How the frames of a run follow each other, and the clocks the game reads meanwhile.
//
// A simulated run (one with a frame or time limit) plays as fast as it can: each frame is one fixed
// step long and the wall clock follows the steps, so a run plays the same way every time and an
// hour of play takes seconds. Its clock therefore runs ahead of the real one, and the visits it
// stamps are capped at the real clock's time.
//
// Any other run plays in real time at the target frame rate, on the system's wall clock.
//
// The clocks are put in place on construction and put back on destruction. A simulated run takes
// no game time while `waitFor` answers true (what it waits for comes in real time); see
// SimulatedFramePacer.
class RunPacing {
public:
    // realClock: what a simulated run's visits are capped with; the system's clock when null.
    // It must outlive this object.
    RunPacing(bool simulated, TargetFrameRatePacer::RateSource rate,
              const platform::time::WallClock* realClock = nullptr, std::function<bool()> waitFor = {});
    ~RunPacing();
    RunPacing(const RunPacing&) = delete;
    RunPacing& operator=(const RunPacing&) = delete;

    bool IsSimulated() const { return wallClock_ != nullptr; }

    // The pacer for the main loop; null after the first call.
    std::unique_ptr<platform::engine::FramePacer> TakePacer();

private:
    std::unique_ptr<platform::time::SimulatedWallClock> wallClock_;
    std::unique_ptr<platform::engine::FramePacer> pacer_;
};

}  // namespace tobrins::app
