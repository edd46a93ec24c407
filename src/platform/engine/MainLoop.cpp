/*
 * Drives the game frame by frame: RunFrame puts the hooks, the pacer, the clock, the scene
 * callbacks and the scheduler phases in a fixed order, and Run repeats it until a quit or a limit.
 * Both rest on the frame count and the compensated elapsed time, which grow when a frame
 * completes.
 */
#include "platform/engine/MainLoop.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/Logger.h"
#include "platform/task/MainLoopScheduler.h"
#include "platform/time/FrameClock.h"

namespace tobrins::platform::engine {
namespace {

// In seconds. With a limit of 1 s, an elapsed 0.9999995 already stops the run, while 0.99999 gets
// one more frame.
constexpr double kTimeLimitTolerance = 1e-6;

}  // namespace

MainLoop::MainLoop(SceneManager& scenes, std::unique_ptr<FramePacer> pacer)
    : scenes_(scenes), pacer_(std::move(pacer)) {}

void MainLoop::SetFrameHooks(std::function<void()> beforeFrame, std::function<void()> afterFrame) {
    beforeFrame_ = std::move(beforeFrame);
    afterFrame_ = std::move(afterFrame);
}

void MainLoop::RunFrame() {
    if (inFrame_) {
        log::Logger::Error("Engine> A frame cannot start inside another frame; ignored");
        return;
    }
    // Clears the flag when the frame is left by an exception too; otherwise every later frame
    // would be refused.
    struct FrameScope {
        bool& inFrame;
        explicit FrameScope(bool& flag) : inFrame(flag) { inFrame = true; }
        ~FrameScope() { inFrame = false; }
    } const frame(inFrame_);
    if (!started_) {
        // Set before the call, so the first application is not repeated if it throws.
        started_ = true;
        scenes_.ApplyPendingChanges();
    }
    if (beforeFrame_) {
        beforeFrame_();
    }
    const FrameTiming timing = pacer_->NextFrame();
    // The clock must advance before any callback, so that the whole frame reads the same new time.
    time::FrameClock::Current().BeginFrame(timing.deltaTime, timing.realtimeSinceStartup);

    auto& scheduler = task::MainLoopScheduler::Current();
    scenes_.RunStartAndUpdate();
    scheduler.RunPhase(task::FramePhase::Update);
    scenes_.RunLateUpdate();
    scheduler.RunPhase(task::FramePhase::LateUpdate);
    scheduler.RunPhase(task::FramePhase::EndOfFrame);
    scenes_.ApplyPendingChanges();
    if (afterFrame_) {
        afterFrame_();
    }

    ++frames_;
    // A negative delta adds nothing, and neither does NaN, because std::max returns its first
    // argument when the comparison is false.
    AddElapsed(std::max(0.0, timing.deltaTime));
}

RunResult MainLoop::Run(const RunLimits& limits) {
    // Limits count from here, so a second Run gets its full allowance.
    const std::int64_t startFrames = frames_;
    const double startSeconds = ElapsedSeconds();
    RunResult result;
    while (true) {
        const std::int64_t framesRun = frames_ - startFrames;
        const double secondsRun = ElapsedSeconds() - startSeconds;
        if (Application::IsQuitRequested()) {
            result.reason = StopReason::Quit;
            result.exitCode = Application::ExitCode();
            break;
        }
        if (limits.frames && framesRun >= std::max<std::int64_t>(0, *limits.frames)) {
            result.reason = StopReason::FrameLimit;
            break;
        }
        // Negated so that a NaN elapsed time ends the run instead of passing the test forever.
        if (limits.seconds && !(secondsRun + kTimeLimitTolerance < std::max(0.0, *limits.seconds))) {
            result.reason = StopReason::TimeLimit;
            break;
        }
        RunFrame();
    }
    result.frames = frames_ - startFrames;
    result.seconds = ElapsedSeconds() - startSeconds;
    return result;
}

// Compensated summation: an hour of 1/60 s frames adds up without drifting by a frame.
void MainLoop::AddElapsed(double seconds) {
    // The rounding error is recovered from the larger operand. Adding 1 to 1e16 leaves the sum at
    // 1e16, and the lost 1 goes into the compensation, which ElapsedSeconds adds back.
    const double sum = elapsedSum_ + seconds;
    if (std::abs(elapsedSum_) >= std::abs(seconds)) {
        elapsedCompensation_ += (elapsedSum_ - sum) + seconds;
    } else {
        elapsedCompensation_ += (seconds - sum) + elapsedSum_;
    }
    elapsedSum_ = sum;
}

}  // namespace tobrins::platform::engine
