#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "platform/engine/FramePacer.h"

namespace tobrins::platform::engine {

// Headless pacing: frames follow each other without waiting, each exactly one fixed step long,
// and real time is simulated too, so a run gives the same clock readings every time.
//
// What the simulation cannot speed up (an answer of a server) it waits for: while the pending check
// answers true, each frame first waits a millisecond of real time and takes no time itself, so the
// answer arrives at the same game time however long it takes. A wait is given up after the longest
// stretch allowed (logged); the check must answer false once more before a new wait begins.
class SimulatedFramePacer : public FramePacer {
public:
    static constexpr double kDefaultFrameSeconds = 1.0 / 60.0;
    static constexpr std::chrono::milliseconds kDefaultLongestWait{60000};

    // A step that is not a positive finite number is logged and replaced by the default.
    // startRealtime is the real time the simulation starts from (that of the clock being fed).
    explicit SimulatedFramePacer(double frameSeconds = kDefaultFrameSeconds, double startRealtime = 0.0);

    FrameTiming NextFrame() override;

    double FrameSeconds() const { return frameSeconds_; }

    void WaitWhile(std::function<bool()> pending,
                   std::chrono::milliseconds longestWait = kDefaultLongestWait);

    // Frames that took no time, waiting for the pending check.
    std::int64_t WaitingFrames() const { return waitingFrames_; }

private:
    bool Waits();

    double frameSeconds_;
    double startRealtime_;
    std::int64_t frames_ = 0;
    std::function<bool()> pending_;
    std::chrono::milliseconds longestWait_ = kDefaultLongestWait;
    std::chrono::steady_clock::time_point waitStarted_{};
    bool waiting_ = false;
    bool gaveUp_ = false;
    std::int64_t waitingFrames_ = 0;
};

}  // namespace tobrins::platform::engine
