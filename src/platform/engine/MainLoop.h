#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/FramePacer.h"

namespace tobrins::platform::engine {

class SceneManager;

// When a run stops; a run without limits goes on until Application::Quit.
struct RunLimits {
    std::optional<std::int64_t> frames;
    // Unscaled game seconds, the sum of the frame lengths the pacer gave.
    std::optional<double> seconds;
};

enum class StopReason { FrameLimit, TimeLimit, Quit };

struct RunResult {
    std::int64_t frames = 0;
    double seconds = 0.0;
    StopReason reason = StopReason::Quit;
    // Application::ExitCode() when the game quit itself, else 0.
    int exitCode = 0;
};

// Runs frames. Each frame, in this order (with the backend's hooks first and last):
//   1. FrameClock::Current().BeginFrame with the pacer's delta and real time;
//   2. Start of behaviours that have not started, then Update callbacks;
//   3. MainLoopScheduler::Current().RunPhase(Update);
//   4. LateUpdate callbacks;
//   5. RunPhase(LateUpdate);
//   6. RunPhase(EndOfFrame);
//   7. the scene manager's pending destroys and scene loads (see SceneManager).
// Before the first frame, pending scene changes are applied once.
// Callbacks run in the order their behaviours were added, across every scene.
class MainLoop {
public:
    MainLoop(SceneManager& scenes, std::unique_ptr<FramePacer> pacer);

    // What a backend does around every frame: beforeFrame runs before the pacer (input comes in),
    // afterFrame after the pending scene changes (the frame is shown). Either may be empty.
    void SetFrameHooks(std::function<void()> beforeFrame, std::function<void()> afterFrame);

    // A frame started from inside a frame is refused with an error line.
    void RunFrame();

    // Before each frame: stops on a quit request, then on the frame limit, then on the time limit.
    // A time limit is reached once the elapsed time is within a microsecond of it, so rounding of
    // the frame lengths never adds a frame. Negative limits count as zero.
    RunResult Run(const RunLimits& limits);

    std::int64_t FrameCount() const { return frames_; }
    double ElapsedSeconds() const { return elapsedSum_ + elapsedCompensation_; }

private:
    void AddElapsed(double seconds);

    SceneManager& scenes_;
    std::unique_ptr<FramePacer> pacer_;
    std::function<void()> beforeFrame_;
    std::function<void()> afterFrame_;
    bool started_ = false;
    bool inFrame_ = false;
    std::int64_t frames_ = 0;
    double elapsedSum_ = 0.0;
    double elapsedCompensation_ = 0.0;
};

}  // namespace tobrins::platform::engine
