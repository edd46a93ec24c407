#pragma once

#include <cstdint>

namespace tobrins::platform::time {

// The clock of the frame loop: frame count, scaled and unscaled time and delta, the time scale
// and the real time since start-up. The main loop advances it once per frame; tests step it by hand.
// In a headless run the loop feeds it simulated time, so every reading follows the simulation.
class FrameClock {
public:
    std::int64_t FrameCount() const { return frameCount_; }
    double Time() const { return time_; }
    double DeltaTime() const { return deltaTime_; }
    double UnscaledTime() const { return unscaledTime_; }
    double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    double RealtimeSinceStartup() const { return realtimeSinceStartup_; }

    double TimeScale() const { return timeScale_; }
    // A negative scale is taken as 0 (time stands still).
    void SetTimeScale(double scale);

    // Starts the next frame. unscaledDelta is the frame's length (negative taken as 0);
    // realtimeSinceStartup never goes back.
    void BeginFrame(double unscaledDelta, double realtimeSinceStartup);

    // Test convenience: one frame of the given length with real time advancing by the same amount.
    void Step(double unscaledDelta) { BeginFrame(unscaledDelta, realtimeSinceStartup_ + unscaledDelta); }

    // The clock the main loop drives. SetCurrent swaps it (tests); nullptr restores the default one.
    static FrameClock& Current();
    static void SetCurrent(FrameClock* clock);

private:
    std::int64_t frameCount_ = 0;
    double time_ = 0.0;
    double deltaTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double realtimeSinceStartup_ = 0.0;
    double timeScale_ = 1.0;
};

}  // namespace tobrins::platform::time
