#pragma once

namespace tobrins::platform::engine {

// What the main loop feeds the frame clock at the start of a frame.
struct FrameTiming {
    // The frame's unscaled length in seconds.
    double deltaTime = 0.0;
    double realtimeSinceStartup = 0.0;
};

// Decides when the next frame starts and how long the last one was: a simulated pacer for
// headless runs, a real-time one for a window.
class FramePacer {
public:
    virtual ~FramePacer() = default;
    // Called once at the start of every frame; may wait before it returns.
    virtual FrameTiming NextFrame() = 0;
};

}  // namespace tobrins::platform::engine
