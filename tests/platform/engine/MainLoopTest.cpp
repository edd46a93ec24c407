/*
 * Checks the order of work within a frame, the ways a run ends, and the pacers that tell the loop
 * how much time each frame took. The loop tests queue work or journal lines from inside callbacks
 * and compare the order that comes out. The run tests use simulated time, so an hour of play needs
 * no hour of waiting and equal runs give equal numbers. The pacers are also driven directly, the
 * real-time one with a clock and a sleep function supplied by the test.
 */
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/EngineTestSupport.h"
#include "platform/engine/RealtimeFramePacer.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/Waits.h"

namespace tobrins::platform::engine {
namespace {

using testing::EngineTest;
using testing::Journal;
using testing::RecordingBehaviour;

class MainLoopTest : public EngineTest {};

// LoadScene outside a frame wakes the scene at once, so probe:Awake comes before the frame. The
// same call made inside a frame waits for its end.
TEST_F(MainLoopTest, FramePhasesRunInOrderAndSceneChangesComeLast) {
    RegisterRecordedScene("Extra", {"extra"});
    scenes->RegisterScene("Main", [this](Scene& scene) {
        Record(scene.CreateGameObject("probe"), "probe")
            .On(BehaviourCallback::Update, [this](RecordingBehaviour& self) {
                journal.push_back("clock at frame " +
                                  std::to_string(time::FrameClock::Current().FrameCount()));
                // Posted in reverse: each phase runs its own queue, whatever the posting order.
                scheduler.Post(
                    [this, &self] {
                        journal.push_back("scheduler EndOfFrame");
                        // Both requests are made in the last scheduler phase and are still carried
                        // out in this frame: first the destruction, then the load, so
                        // probe:OnDestroy comes before extra:Awake.
                        Destroy(self.Owner());
                        scenes->LoadScene("Extra", LoadSceneMode::Additive);
                    },
                    task::FramePhase::EndOfFrame);
                scheduler.Post([this] { journal.push_back("scheduler LateUpdate"); },
                               task::FramePhase::LateUpdate);
                scheduler.Post([this] { journal.push_back("scheduler Update"); }, task::FramePhase::Update);
                self.On(BehaviourCallback::Update, {});
            });
    });
    scenes->LoadScene("Main");

    RunFrames(1);
    EXPECT_EQ(TakeJournal(), (Journal{"probe:Awake", "probe:Start", "probe:Update", "clock at frame 1",
                                      "scheduler Update", "probe:LateUpdate", "scheduler LateUpdate",
                                      "scheduler EndOfFrame", "probe:OnDestroy", "extra:Awake"}));
}

// The first hook runs while the clock still shows frame 0, and the clock has moved on to 1 by the
// time Update runs.
TEST_F(MainLoopTest, TheBackendsHooksComeBeforeTheClockAndAfterTheSceneChanges) {
    scenes->RegisterScene("Main", [this](Scene& scene) {
        Record(scene.CreateGameObject("probe"), "probe")
            .On(BehaviourCallback::Update, [this](RecordingBehaviour& self) {
                journal.push_back("clock at frame " +
                                  std::to_string(time::FrameClock::Current().FrameCount()));
                // Gives the end of the frame something to do, so the journal can show that the
                // second hook follows it. An object destroyed in Update gets no LateUpdate, so
                // that line is missing below.
                Destroy(self.Owner());
            });
    });
    scenes->LoadScene("Main");
    loop->SetFrameHooks(
        [this] {
            journal.push_back("before, clock at frame " +
                              std::to_string(time::FrameClock::Current().FrameCount()));
        },
        [this] { journal.push_back("after"); });

    RunFrames(1);
    EXPECT_EQ(TakeJournal(), (Journal{"probe:Awake", "before, clock at frame 0", "probe:Start",
                                      "probe:Update", "clock at frame 1", "probe:OnDestroy", "after"}));
}

// A limit left empty does not apply. The expected reason tells which of two given limits was
// reached first.
struct LimitCase {
    const char* name;
    double frameSeconds;
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    std::int64_t expectedFrames;
    StopReason expectedReason;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the bytes of
// the struct.
void PrintTo(const LimitCase& c, std::ostream* out) {
    *out << c.name;
}

class RunLimitTest : public EngineTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(RunLimitTest, StopsAfterTheRightFrameWithEveryClockOnSimulatedTime) {
    const LimitCase& c = GetParam();
    // Replaces the fixture's loop to get the frame length of the case. No scene is loaded, so
    // frames do nothing but move the clocks.
    loop = std::make_unique<MainLoop>(*scenes, std::make_unique<SimulatedFramePacer>(c.frameSeconds));

    const RunResult result = loop->Run(RunLimits{c.frames, c.seconds});

    EXPECT_EQ(result.frames, c.expectedFrames);
    EXPECT_EQ(result.reason, c.expectedReason);
    EXPECT_EQ(result.exitCode, 0);
    // A product instead of a running sum, so the expected value gathers no rounding error from
    // frame to frame.
    const double simulated = static_cast<double>(c.expectedFrames) * c.frameSeconds;
    EXPECT_NEAR(result.seconds, simulated, 1e-9);
    EXPECT_EQ(clock.FrameCount(), c.expectedFrames);
    EXPECT_NEAR(clock.UnscaledTime(), simulated, 1e-6);
    // Allows a difference of only a few units in the last place, which adding 1/60 up 216000 times
    // could hardly meet.
    EXPECT_DOUBLE_EQ(clock.RealtimeSinceStartup(), simulated);
}

INSTANTIATE_TEST_SUITE_P(
    Headless, RunLimitTest,
    ::testing::Values(
        LimitCase{"AnHourAtSixtyFps", 1.0 / 60.0, std::nullopt, 3600.0, 216000, StopReason::TimeLimit},
        LimitCase{"TenthsAddUpToTen", 0.1, std::nullopt, 10.0, 100, StopReason::TimeLimit},
        LimitCase{"PartOfAFrameNeedsAWholeOne", 0.1, std::nullopt, 0.05, 1, StopReason::TimeLimit},
        LimitCase{"ZeroSeconds", 1.0 / 60.0, std::nullopt, 0.0, 0, StopReason::TimeLimit},
        LimitCase{"FrameCount", 1.0 / 60.0, 300, std::nullopt, 300, StopReason::FrameLimit},
        LimitCase{"ZeroFrames", 1.0 / 60.0, 0, std::nullopt, 0, StopReason::FrameLimit},
        LimitCase{"NegativeFramesAsZero", 1.0 / 60.0, -5, std::nullopt, 0, StopReason::FrameLimit},
        LimitCase{"FramesBeforeSeconds", 0.25, 3, 10.0, 3, StopReason::FrameLimit},
        LimitCase{"SecondsBeforeFrames", 0.25, 100, 1.0, 4, StopReason::TimeLimit}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainLoopTest, QuitEndsTheRunAfterTheCurrentFrameWithTheFirstExitCode) {
    scenes->RegisterScene("Main", [this](Scene& scene) {
        Record(scene.CreateGameObject("quitter"), "quitter")
            .On(BehaviourCallback::Update, [](RecordingBehaviour&) {
                if (time::FrameClock::Current().FrameCount() == 3) {
                    // Of two requests in the same frame, the first sets the exit code and the
                    // second changes nothing.
                    Application::Quit(3);
                    Application::Quit(7);
                }
            });
    });
    scenes->LoadScene("Main");

    // The frame limit is a backstop: should the quit request be missed, the run ends at 100 and
    // the checks fail instead of the test hanging.
    const RunResult result = loop->Run(RunLimits{100, std::nullopt});

    EXPECT_EQ(result.frames, 3);
    EXPECT_EQ(result.reason, StopReason::Quit);
    EXPECT_EQ(result.exitCode, 3);
    // Quitting does not cut the frame short, so LateUpdate of frame 3 still runs.
    EXPECT_EQ(journal.back(), "quitter:LateUpdate");
}

// Both calls would pull the scenes or the loop out from under the callback that is running. Each
// is logged as an error and otherwise ignored.
TEST_F(MainLoopTest, ShutdownOrANestedFrameFromInsideAFrameIsRefused) {
    log::ScopedLogCapture capture;
    scenes->RegisterScene("Main", [this](Scene& scene) {
        Record(scene.CreateGameObject("rogue"), "rogue")
            .On(BehaviourCallback::Update, [this](RecordingBehaviour&) {
                scenes->Shutdown();
                loop->RunFrame();
            });
        Record(scene.CreateGameObject("other"), "other");
    });
    scenes->LoadScene("Main");
    RunFrames(2);

    // Two refused calls in each of two frames make four errors. The nested frames are not counted,
    // and the second object still gets its LateUpdate, so the frame went on normally.
    EXPECT_EQ(capture.Count(log::LogLevel::Error), 4u);
    EXPECT_EQ(loop->FrameCount(), 2);
    EXPECT_EQ(scenes->ActiveScene()->ObjectCount(), 2u);
    EXPECT_EQ(journal.back(), "other:LateUpdate");
}

// Writes one row of clock readings per Update into a vector owned by the caller, so the rows
// outlive the scene that holds this behaviour.
class Sampler : public Behaviour {
public:
    explicit Sampler(std::vector<std::vector<double>>& samples) : samples_(samples) {}

protected:
    void Update() override {
        const auto& clock = time::FrameClock::Current();
        samples_.push_back({static_cast<double>(clock.FrameCount()), clock.Time(), clock.DeltaTime(),
                            clock.UnscaledTime(), clock.RealtimeSinceStartup()});
    }

private:
    std::vector<std::vector<double>>& samples_;
};

// Stores the frame in which the delay ended. The number is written through a reference after a
// suspension, so its target has to outlive the task.
task::Task<> RecordResumeFrame(double seconds, task::DelayType type, std::int64_t& frame) {
    co_await task::Delay(seconds, type);
    frame = time::FrameClock::Current().FrameCount();
}

// A delay frame left at 0 means that the delay did not end within the run.
struct HeadlessPlay {
    std::vector<std::vector<double>> samples;
    std::int64_t scaledDelayFrame = 0;
    std::int64_t realtimeDelayFrame = 0;
};

// A whole headless run on clocks of its own, as the game would play it.
HeadlessPlay PlayHeadless(std::int64_t frames) {
    HeadlessPlay play;
    // Declared outside the inner block so that both outlive the scenes, the loop and the tasks
    // that use them.
    time::FrameClock clock;
    task::MainLoopScheduler scheduler;
    time::FrameClock::SetCurrent(&clock);
    task::MainLoopScheduler::SetCurrent(&scheduler);
    {
        // The block ends before the current clock and scheduler are cleared, so everything in it
        // is torn down while both are still in place.
        SceneManager scenes;
        scenes.RegisterScene("Main", [&](Scene& scene) {
            scene.CreateGameObject("sampler").AddComponent<Sampler>(play.samples);
            // Set during scene setup, so the scale already holds for the first frame.
            time::FrameClock::Current().SetTimeScale(0.5);
        });
        scenes.LoadScene("Main");
        MainLoop loop(scenes, std::make_unique<SimulatedFramePacer>(0.25));
        // Nobody awaits these two tasks. They are kept in locals until the run is over, and both
        // delays count from before the first frame.
        auto scaled = RecordResumeFrame(1.0, task::DelayType::DeltaTime, play.scaledDelayFrame);
        auto realtime = RecordResumeFrame(1.0, task::DelayType::Realtime, play.realtimeDelayFrame);
        loop.Run(RunLimits{frames, std::nullopt});
    }
    time::FrameClock::SetCurrent(nullptr);
    task::MainLoopScheduler::SetCurrent(nullptr);
    return play;
}

// At 0.25 s a frame and half speed, frame 4 stands at 1.0 s real and 0.5 s scaled time. A delay of
// 1 s therefore ends in frame 4 on real time and in frame 8 on scaled time, where each frame adds
// 0.125 s. These values are exact in binary, so the rows can be compared with plain equality.
TEST(HeadlessRunTest, PlaysTheSameEveryTimeAndRealTimeFollowsTheFrames) {
    const HeadlessPlay first = PlayHeadless(12);
    const HeadlessPlay second = PlayHeadless(12);

    EXPECT_EQ(first.samples, second.samples);
    ASSERT_EQ(first.samples.size(), 12u);
    // frame, scaled time, scaled delta, unscaled time, real time
    EXPECT_EQ(first.samples[3], (std::vector<double>{4.0, 0.5, 0.125, 1.0, 1.0}));
    EXPECT_EQ(first.samples[11], (std::vector<double>{12.0, 1.5, 0.125, 3.0, 3.0}));
    EXPECT_EQ(first.realtimeDelayFrame, 4);
    EXPECT_EQ(first.scaledDelayFrame, 8);
    EXPECT_EQ(second.realtimeDelayFrame, 4);
    EXPECT_EQ(second.scaledDelayFrame, 8);
}

// NaN compares false with everything and infinity is positive, so a test for values at or below
// zero alone would let both through.
TEST(SimulatedFramePacerTest, UnusableFrameLengthFallsBackToTheDefault) {
    for (const double bad :
         {0.0, -0.5, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(bad);
        log::ScopedLogCapture capture;
        SimulatedFramePacer pacer(bad, 2.0);
        EXPECT_EQ(capture.Count(log::LogLevel::Warning), 1u);
        EXPECT_EQ(pacer.FrameSeconds(), SimulatedFramePacer::kDefaultFrameSeconds);
        const FrameTiming timing = pacer.NextFrame();
        EXPECT_EQ(timing.deltaTime, SimulatedFramePacer::kDefaultFrameSeconds);
        // The second constructor argument is the real time the pacer starts from, and the first
        // frame already adds one frame length to it.
        EXPECT_DOUBLE_EQ(timing.realtimeSinceStartup, 2.0 + SimulatedFramePacer::kDefaultFrameSeconds);
    }
}

// What the simulation waits for takes frames but no time: the clocks stand still until it is there,
// then go on from where they stood; a wait that lasts too long is given up (once, with a log line)
// until the check answers false again.
TEST(SimulatedFramePacerTest, WhileSomethingIsPendingFramesTakeNoTimeUpToTheLongestWait) {
    const log::ScopedLogCapture capture;
    SimulatedFramePacer pacer(0.5, 10.0);
    int pendingFrames = 3;
    // The limit is set far beyond what the test takes, so only the check itself ends this wait.
    pacer.WaitWhile([&pendingFrames] { return pendingFrames > 0; }, std::chrono::milliseconds(60000));
    // The check is asked on each frame: it sees 3, 2 and 1 pending over three frames, which take
    // no time, and 0 on the fourth, which moves on to 10.5.
    EXPECT_DOUBLE_EQ(pacer.NextFrame().realtimeSinceStartup, 10.0);
    for (int frame = 0; frame < 2; ++frame) {
        --pendingFrames;
        const FrameTiming waiting = pacer.NextFrame();
        EXPECT_EQ(waiting.deltaTime, 0.0);
        EXPECT_DOUBLE_EQ(waiting.realtimeSinceStartup, 10.0);
    }
    --pendingFrames;
    const FrameTiming after = pacer.NextFrame();
    EXPECT_EQ(after.deltaTime, 0.5);
    EXPECT_DOUBLE_EQ(after.realtimeSinceStartup, 10.5);
    EXPECT_EQ(pacer.WaitingFrames(), 3);

    bool stuck = true;
    // This check stays true, so only the limit of 20 ms can end the wait. The limit is measured in
    // real time, since simulated time stands still here.
    pacer.WaitWhile([&stuck] { return stuck; }, std::chrono::milliseconds(20));
    int waited = 0;
    while (pacer.NextFrame().deltaTime == 0.0) {
        ++waited;
        // Bounds the loop, so a wait that is never given up fails the test instead of hanging it.
        ASSERT_LT(waited, 10000) << "the wait was never given up";
    }
    EXPECT_GT(waited, 0);
    EXPECT_TRUE(capture.Contains("Engine> Waited 20 ms of real time", log::LogLevel::Warning));
    // Still stuck, yet time goes on: a wait that was given up is not taken up again on the next
    // frame.
    EXPECT_EQ(pacer.NextFrame().deltaTime, 0.5);
    stuck = false;
    // The false answer given here ends the given-up state, so the next true answer stops the
    // clocks again.
    EXPECT_EQ(pacer.NextFrame().deltaTime, 0.5);
    stuck = true;
    EXPECT_EQ(pacer.NextFrame().deltaTime, 0.0);
}

TEST(RealtimeFramePacerTest, WaitsForTheTargetPeriodAndMeasuresWhatPassed) {
    using namespace std::chrono_literals;
    using Clock = RealtimeFramePacer::Clock;
    // The test's own time, read by the pacer as its clock. The sleep function records the wake
    // time and jumps there, so the test never really waits.
    Clock::time_point now{};
    std::vector<Clock::time_point> sleeps;
    RealtimeFramePacer pacer(
        50.0, [&] { return now; },
        [&](Clock::time_point until) {
            sleeps.push_back(until);
            now = until;
        });

    // Nothing came before the first frame to measure from, so it reports the target period of 1/50
    // s as its delta and does not sleep, while real time shows the 5 ms that passed.
    now += 5ms;
    const FrameTiming first = pacer.NextFrame();
    EXPECT_DOUBLE_EQ(first.deltaTime, 0.02);
    EXPECT_DOUBLE_EQ(first.realtimeSinceStartup, 0.005);

    now += 8ms;  // a quick frame: the pacer sleeps out the rest of the 20 ms
    const FrameTiming second = pacer.NextFrame();
    // The previous frame was at 5 ms, so the next is due at 25 ms. The sleep is given that point
    // in time, not a length.
    EXPECT_EQ(sleeps, (std::vector<Clock::time_point>{Clock::time_point{} + 25ms}));
    EXPECT_DOUBLE_EQ(second.deltaTime, 0.02);
    EXPECT_DOUBLE_EQ(second.realtimeSinceStartup, 0.025);

    now += 70ms;  // a slow frame: no sleep, and the delta is what it took
    const FrameTiming third = pacer.NextFrame();
    // Time stands at 25 + 70 = 95 ms, past the due time of 45 ms, so no second sleep is added.
    EXPECT_EQ(sleeps.size(), 1u);
    EXPECT_DOUBLE_EQ(third.deltaTime, 0.07);
    EXPECT_DOUBLE_EQ(third.realtimeSinceStartup, 0.095);

    // A new target applies from the next frame; one that is not positive lifts the cap.
    pacer.SetTargetFrameRate(100.0);
    now += 4ms;
    // At 100 frames a second the period is 10 ms: from 95 ms the next frame is due at 105 ms, so
    // the pacer sleeps from 99 ms on.
    EXPECT_DOUBLE_EQ(pacer.NextFrame().deltaTime, 0.01);
    EXPECT_EQ(sleeps.size(), 2u);
    pacer.SetTargetFrameRate(0.0);
    now += 1ms;
    // Without a cap the frame takes just the 1 ms that passed, and the number of sleeps stays at
    // 2.
    EXPECT_DOUBLE_EQ(pacer.NextFrame().deltaTime, 0.001);
    EXPECT_EQ(sleeps.size(), 2u);
}

}  // namespace
}  // namespace tobrins::platform::engine
