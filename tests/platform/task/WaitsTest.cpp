/*
 * Checks when each wait task resumes, on a loop whose clock and phases the tests step by hand.
 * Resumes wraps a wait in a coroutine that writes down where it woke up, and RunFrameMarkingPhases
 * supplies the phase name it writes. Tasks run up to their first real wait as soon as they are
 * created, so a wait that has nothing to wait for leaves its mark before any phase runs. The later
 * tests cover cancellation, a scheduler that goes away, dropped tasks and bad arguments.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "FrameLoopFixture.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/Waits.h"

namespace tobrins::platform::task {
namespace {

class WaitsTest : public FrameLoopFixture {
protected:
    // Notes the frame and phase in which the wait resumed.
    Task<> Resumes(Task<> wait, std::string& where) {
        // The result goes through a reference, so the string must outlive the returned task. It
        // stays untouched until the wait ends, which lets tests tell "still waiting" from
        // "resumed". Exceptions other than a cancellation are not caught here and end up in the
        // returned task.
        try {
            co_await std::move(wait);
            where = std::to_string(clock_.FrameCount()) + " " + phase_;
        } catch (const OperationCanceledException&) {
            where = "canceled at " + std::to_string(clock_.FrameCount());
        }
    }

    void RunFrameMarkingPhases(double delta = 0.1) {
        BeginFrame(delta);
        // The name is set before its phase runs, because waits resume inside RunPhase and read
        // phase_ at that moment.
        for (const auto& [phase, name] :
             {std::pair{FramePhase::Update, "Update"}, std::pair{FramePhase::LateUpdate, "LateUpdate"},
              std::pair{FramePhase::EndOfFrame, "EndOfFrame"}}) {
            phase_ = name;
            scheduler_.RunPhase(phase);
        }
        phase_ = "between frames";
    }

    std::string phase_ = "between frames";
};

TEST_F(WaitsTest, FrameWaitsResumeAtTheirFrameAndPhase) {
    struct Case {
        const char* name;
        std::function<Task<>()> start;
        std::string where;
    };
    // The waits start after frame 1 has fully run. DelayFrame(1) therefore means the same as
    // NextFrame, and the zero waits finish on the spot, still between frames. Delay(0.25) sees
    // 0.1, 0.2 and 0.3 seconds after frames 2, 3 and 4, and resumes in frame 4.
    const std::vector<Case> cases = {
        {"NextFrame", [] { return NextFrame(); }, "2 Update"},
        {"DelayFrame(1)", [] { return DelayFrame(1); }, "2 Update"},
        {"DelayFrame(3)", [] { return DelayFrame(3); }, "4 Update"},
        {"DelayFrame(0)", [] { return DelayFrame(0); }, "1 between frames"},
        {"WaitForEndOfFrame", [] { return WaitForEndOfFrame(); }, "2 EndOfFrame"},
        {"Delay(0.25)", [] { return Delay(0.25); }, "4 Update"},
        {"Delay(0)", [] { return Delay(0.0); }, "1 between frames"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string where = "not yet";
        clock_ = time::FrameClock();
        RunFrameMarkingPhases();  // the clock starts over at frame 1
        Task<> task = Resumes(c.start(), where);
        // Five more frames outlast the longest case, which ends in frame 4. A wait that does not
        // resume leaves "not yet" and fails the comparison instead of hanging the test.
        for (int frame = 0; frame < 5 && where == "not yet"; ++frame) {
            RunFrameMarkingPhases();
        }
        EXPECT_EQ(where, c.where);
    }
}

TEST_F(WaitsTest, NextFrameFromInsideAFrameWaitsForTheFollowingOne) {
    BeginFrame();  // frame 1 has begun, its Update phase has not run yet
    std::string fromUpdateCallback;
    Task<> early = Resumes(NextFrame(), fromUpdateCallback);
    phase_ = "Update";
    // The wait was asked for within frame 1, so this Update still belongs to the current frame and
    // must not resume it.
    scheduler_.RunPhase(FramePhase::Update);
    EXPECT_EQ(fromUpdateCallback, "");

    std::string fromEndOfFrame;
    Task<> endOfFrame;
    // The wait starts inside the very phase it waits for and must not be served by the same run.
    // The task is kept in a variable outside the callback, since destroying it there would drop
    // the wait.
    scheduler_.Post([&] { endOfFrame = Resumes(WaitForEndOfFrame(), fromEndOfFrame); },
                    FramePhase::EndOfFrame);
    phase_ = "EndOfFrame";
    scheduler_.RunPhase(FramePhase::EndOfFrame);
    EXPECT_EQ(fromEndOfFrame, "");

    RunFrameMarkingPhases();
    EXPECT_EQ(fromUpdateCallback, "2 Update");
    EXPECT_EQ(fromEndOfFrame, "2 EndOfFrame");
}

TEST_F(WaitsTest, DelaysReadTheClockTheyAreAskedFor) {
    struct Case {
        DelayType type;
        double timeScale;
        int frames;  // frames of 0.1 s until a one-second delay resumes
    };
    // At time scale 0.5 a frame adds 0.05 s of scaled time, so one second takes 20 frames, while
    // unscaled time still takes 10. Realtime is tried at scale 0, where scaled time stands still.
    const Case cases[] = {
        {DelayType::DeltaTime, 1.0, 10},
        {DelayType::DeltaTime, 0.5, 20},
        {DelayType::UnscaledDeltaTime, 0.5, 10},
        {DelayType::Realtime, 0.0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        clock_ = time::FrameClock();
        clock_.SetTimeScale(c.timeScale);
        std::string where;
        Task<> task = Resumes(Delay(1.0, c.type), where);
        int frames = 0;
        // The cap is twice the longest case, so a delay that does not end fails on the count. The
        // clock was reset to frame 0, which makes the number of frames run equal to the frame
        // number noted in where.
        while (where.empty() && frames < 40) {
            RunFrameMarkingPhases(0.1);  // ten steps of 0.1 do not add up to exactly 1.0
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(where, std::to_string(c.frames) + " Update");
    }
}

TEST_F(WaitsTest, WaitUntilChecksAtOnceThenOncePerUpdatePhase) {
    int checks = 0;
    bool open = true;
    Task<> immediate = WaitUntil([&] {
        ++checks;
        return open;
    });
    EXPECT_TRUE(immediate.IsCompleted());
    EXPECT_EQ(checks, 1);

    checks = 0;
    open = false;
    std::string where;
    Task<> waiting = Resumes(WaitUntil([&] {
                                 ++checks;
                                 return open;
                             }),
                             where);
    RunFrames(3);
    // One check on the call itself plus one in each of three frames makes four.
    EXPECT_EQ(checks, 4);
    open = true;
    RunFrameMarkingPhases();
    EXPECT_EQ(checks, 5);
    EXPECT_EQ(where, "4 Update");

    int failingChecks = 0;
    Task<> failing = WaitUntil([&]() -> bool {
        // The first check happens in the call, the second in the first frame, where it throws. The
        // second frame must not poll again, so the count stays at 2.
        if (++failingChecks == 2) {
            throw std::runtime_error("predicate failed");
        }
        return false;
    });
    RunFrames(2);
    EXPECT_EQ(failing.Status(), TaskStatus::Faulted);
    EXPECT_EQ(failingChecks, 2);
    EXPECT_THROW(failing.GetResult(), std::runtime_error);
}

TEST_F(WaitsTest, CancellationBeforeAndDuringEveryWait) {
    struct Case {
        const char* name;
        std::function<Task<>(CancellationToken)> start;
    };
    const std::vector<Case> cases = {
        {"NextFrame", [](CancellationToken t) { return NextFrame(t); }},
        {"DelayFrame", [](CancellationToken t) { return DelayFrame(5, t); }},
        {"DelayFrame(0)", [](CancellationToken t) { return DelayFrame(0, t); }},
        {"WaitForEndOfFrame", [](CancellationToken t) { return WaitForEndOfFrame(t); }},
        {"WaitUntil", [](CancellationToken t) { return WaitUntil([] { return false; }, t); }},
        {"Delay", [](CancellationToken t) { return Delay(10.0, DelayType::Realtime, t); }},
        {"Delay(0)", [](CancellationToken t) { return Delay(0.0, t); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CancellationTokenSource before;
        before.Cancel();
        // A token that is already canceled wins even over waits of length zero, which would
        // otherwise complete at once.
        EXPECT_EQ(c.start(before.Token()).Status(), TaskStatus::Canceled);

        if (std::string(c.name).find("(0)") != std::string::npos) {
            continue;  // does not wait, so cannot be canceled while waiting
        }
        CancellationTokenSource during;
        std::string where;
        Task<> task = Resumes(c.start(during.Token()), where);
        // Running a phase without a cancellation leaves the wait pending. The clock is not reset
        // between cases, so the expected frame below is read from it.
        scheduler_.RunPhase(FramePhase::LateUpdate);
        EXPECT_EQ(where, "");
        during.Cancel();  // resumes right inside Cancel, not at the next phase
        EXPECT_EQ(where, "canceled at " + std::to_string(clock_.FrameCount()));
        // Six frames outlast DelayFrame(5), so any step still queued for a canceled wait runs
        // while where and task are alive, and before the next case starts.
        RunFrames(6);
    }
}

TEST_F(WaitsTest, AWaitWhoseSchedulerIsDestroyedEndsCanceled) {
    auto own = std::make_unique<MainLoopScheduler>();
    // Must come before the waits are started, so that they queue on this scheduler and not on the
    // fixture's.
    MainLoopScheduler::SetCurrent(own.get());
    std::string where;
    Task<> task = Resumes(Delay(1.0), where);
    std::string forgottenWhere;
    Resumes(NextFrame(), forgottenWhere).Forget();  // frees itself once canceled
    // No frame has run, so both waits end at frame 0, resumed by the scheduler's destruction
    // itself. Both strings are still in scope at that point, as the coroutines write to them.
    own.reset();
    EXPECT_EQ(where, "canceled at 0");
    EXPECT_EQ(forgottenWhere, "canceled at 0");
    MainLoopScheduler::SetCurrent(&scheduler_);
}

TEST_F(WaitsTest, DestroyedWaitsLeaveQueuedStepsThatDoNothing) {
    int checks = 0;
    {
        Task<> delay = Delay(0.5);
        Task<> until = WaitUntil([&] {
            ++checks;
            return false;
        });
        Task<> frame = DelayFrame(2);
    }
    // The tasks are gone but their queued steps remain. Two frames are enough to drain them,
    // because a step whose wait is gone does not queue itself again.
    EXPECT_TRUE(scheduler_.HasPending());
    RunFrames(2);
    EXPECT_EQ(checks, 1);  // only the check at the start; the dropped wait is never polled again
    EXPECT_FALSE(scheduler_.HasPending());
}

TEST_F(WaitsTest, BadArgumentsDoNotWaitAndAreLogged) {
    log::ScopedLogCapture capture;
    EXPECT_TRUE(Delay(std::numeric_limits<double>::quiet_NaN()).IsCompleted());
    EXPECT_TRUE(WaitUntil({}).IsCompleted());
    EXPECT_TRUE(DelayFrame(-3).IsCompleted());
    // Warnings and errors are added up, so the test fixes the number of entries but not the level
    // of each one.
    EXPECT_EQ(capture.Count(log::LogLevel::Warning) + capture.Count(log::LogLevel::Error), 2u);
}

}  // namespace
}  // namespace tobrins::platform::task
