/*
 * Feeds a ticker frames of chosen length and checks in which of them its one-second stream fires.
 * The tests subscribe first, then call Initialize, then run frames, so that the first tick cannot
 * be missed. Time comes only from the frame loop fixture, which makes the results independent of
 * the real clock.
 */
#include "common/SecondTickerService.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/task/FrameLoopFixture.h"

namespace tobrins::common {
namespace {

using platform::log::LogLevel;
using platform::log::ScopedLogCapture;

struct TickCase {
    std::string name;
    double timeScale;
    std::vector<double> frames;
    // The 1-based frames in which a tick came.
    std::vector<int> tickFrames;
};

class SecondTickerServiceTest : public platform::task::FrameLoopFixture,
                                public ::testing::WithParamInterface<TickCase> {
protected:
    SecondTickerService ticker;
    // Declared after the ticker and so destroyed before it, while the stream it is subscribed to
    // still exists.
    platform::reactive::CompositeDisposable subscriptions;
};

// Frame lengths are multiplied by the time scale: at 0.5, frames of 1.0 add 0.5 each, so ticks
// come in frames 2 and 4. A frame of 3.0 gives one tick and drops the remaining 2.0; if that were
// kept, frame 2 would tick as well.
TEST_P(SecondTickerServiceTest, TicksAtMostOnceAFrameWithoutCatchingUp) {
    const TickCase& tickCase = GetParam();
    clock_.SetTimeScale(tickCase.timeScale);
    int frame = 0;
    std::vector<int> tickFrames;
    subscriptions.Add(ticker.SecondPassedStream().Subscribe([&] { tickFrames.push_back(frame); }));
    ticker.Initialize();
    for (const double length : tickCase.frames) {
        // Raised before the frame runs, since the subscriber reads it by reference and must see
        // the 1-based number of the current frame.
        ++frame;
        RunFrame(length);
    }
    EXPECT_EQ(tickFrames, tickCase.tickFrames);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Frames, SecondTickerServiceTest,
    ::testing::Values(TickCase{"HalfSeconds", 1.0, {0.5, 0.5, 0.5, 0.5, 0.5, 0.5}, {2, 4, 6}},
                      // The overshoot of each second is dropped, not carried into the next.
                      TickCase{"OvershootDropped", 1.0, {0.375, 0.375, 0.375, 0.375, 0.375, 0.375}, {3, 6}},
                      // A long frame (or a return from the background) gives one tick, not three.
                      TickCase{"LongFrameNoCatchUp", 1.0, {3.0, 0.5, 0.5, 0.5}, {1, 3}},
                      TickCase{"ExactSeconds", 1.0, {1.0, 1.0, 1.0}, {1, 2, 3}},
                      TickCase{"ScaledDown", 0.5, {1.0, 1.0, 1.0, 1.0}, {2, 4}},
                      TickCase{"TimeStandsStill", 0.0, {1.0, 5.0, 1.0}, {}}),
    [](const ::testing::TestParamInfo<TickCase>& info) { return info.param.name; });

class SecondTickerTest : public platform::task::FrameLoopFixture {
protected:
    SecondTickerService ticker;
    platform::reactive::CompositeDisposable subscriptions;
};

TEST_F(SecondTickerTest, TheFrameItStartsInDoesNotCount) {
    int ticks = 0;
    subscriptions.Add(ticker.SecondPassedStream().Subscribe([&] { ++ticks; }));
    // None of these 5 seconds may count. The first tick needs the two half-second frames that
    // follow Initialize.
    BeginFrame(5.0);  // a frame under way when the ticker starts
    ticker.Initialize();
    RunFrame(0.5);
    EXPECT_EQ(ticks, 0);
    RunFrame(0.5);
    EXPECT_EQ(ticks, 1);
}

TEST_F(SecondTickerTest, AFailingSubscriberIsLoggedOnceAndTheOthersStillGetEveryTick) {
    const ScopedLogCapture capture;
    int before = 0;
    int after = 0;
    subscriptions.Add(ticker.SecondPassedStream().Subscribe([&] { ++before; }));
    // Subscribed between the two counters, to show that neither an earlier nor a later subscriber
    // loses a tick.
    subscriptions.Add(ticker.SecondPassedStream().Subscribe([] { throw std::runtime_error("timer broke"); }));
    subscriptions.Add(ticker.SecondPassedStream().Subscribe([&] { ++after; }));
    ticker.Initialize();
    for (int i = 0; i < 3; ++i) {
        RunFrame(1.0);
    }
    EXPECT_EQ(before, 3);
    EXPECT_EQ(after, 3);
    // Three ticks leave a single entry, so a broken subscriber does not fill the log second after
    // second.
    EXPECT_EQ(capture.Count(LogLevel::Exception), 1u);
    EXPECT_TRUE(capture.Contains("timer broke", LogLevel::Exception));
}

TEST_F(SecondTickerTest, DisposeStopsTheTicks) {
    int ticks = 0;
    subscriptions.Add(ticker.SecondPassedStream().Subscribe([&] { ++ticks; }));
    ticker.Initialize();
    ticker.Initialize();  // one loop only: still one tick a second
    RunFrame(1.0);
    ticker.Dispose();
    RunFrame(1.0);
    RunFrame(1.0);
    EXPECT_EQ(ticks, 1);
}

}  // namespace
}  // namespace tobrins::common
