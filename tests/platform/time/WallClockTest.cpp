/*
 * Checks the wall clock interface through its system, manual and simulated versions. The manual
 * clock gives exact readings for the conversions to and from Unix seconds, including negative and
 * unrepresentable ones. The simulated clock takes its progress from a FrameClock, so the test
 * moves time by stepping frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>

#include "platform/log/ScopedLogCapture.h"
#include "platform/time/FrameClock.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/SimulatedWallClock.h"
#include "platform/time/WallClock.h"

namespace tobrins::platform::time {
namespace {

using namespace std::chrono_literals;
using TimePoint = WallClock::TimePoint;

TEST(WallClockTest, CurrentIsTheSystemClockUntilReplacedAndNullptrRestoresIt) {
    // Two direct readings enclose the one under test, which proves its source without expecting an
    // exact time.
    const auto before = std::chrono::system_clock::now();
    const auto read = WallClock::Current().UtcNow();
    const auto after = std::chrono::system_clock::now();
    EXPECT_LE(before, read);
    EXPECT_LE(read, after);

    ManualWallClock manual(WallClock::FromUnixSeconds(std::int64_t{1'000}));
    WallClock::SetCurrent(&manual);
    EXPECT_EQ(WallClock::Current().UnixSeconds(), 1'000);
    manual.Advance(90s);
    EXPECT_EQ(WallClock::Current().UnixSeconds(), 1'090);

    // Restored before manual goes out of scope, as the current clock is set by address.
    WallClock::SetCurrent(nullptr);
    EXPECT_GE(WallClock::Current().UtcNow(), after);
}

TEST(WallClockTest, UnixSecondsRoundDownAndKeepTheFraction) {
    struct Case {
        TimePoint::duration sinceEpoch;
        std::int64_t whole;
        double precise;
    };
    const Case cases[] = {
        {0ms, 0, 0.0},
        {1'700'000'000'250ms, 1'700'000'000, 1'700'000'000.25},
        {1'999ms, 1, 1.999},
        // Before the epoch, rounding down goes further into the past, never towards zero.
        {-1'500ms, -2, -1.5},
        {-1'000ms, -1, -1.0},
    };
    for (const auto& c : cases) {
        ManualWallClock clock{TimePoint(c.sinceEpoch)};
        EXPECT_EQ(clock.UnixSeconds(), c.whole) << c.sinceEpoch.count();
        EXPECT_DOUBLE_EQ(clock.UnixSecondsPrecise(), c.precise) << c.sinceEpoch.count();
    }
}

TEST(WallClockTest, FromUnixSecondsRoundTripsAndTurnsUnrepresentableValuesIntoTheEpoch) {
    EXPECT_EQ(WallClock::ToUnixSeconds(WallClock::FromUnixSeconds(std::int64_t{-86'400})), -86'400);
    // Subtracting the whole seconds leaves just the fraction, 12.5 - 12 = 0.5 s.
    EXPECT_EQ(WallClock::FromUnixSecondsPrecise(12.5) - WallClock::FromUnixSeconds(std::int64_t{12}), 500ms);

    // Starts after the valid conversions, so the four warnings belong to the four calls below.
    log::ScopedLogCapture capture;
    EXPECT_EQ(WallClock::FromUnixSecondsPrecise(std::numeric_limits<double>::quiet_NaN()), TimePoint{});
    EXPECT_EQ(WallClock::FromUnixSecondsPrecise(-std::numeric_limits<double>::infinity()), TimePoint{});
    EXPECT_EQ(WallClock::FromUnixSecondsPrecise(1e30), TimePoint{});
    // TimePoint counts in ticks finer than a second, so the largest number of whole seconds does
    // not fit.
    EXPECT_EQ(WallClock::FromUnixSeconds(std::numeric_limits<std::int64_t>::max()), TimePoint{});
    EXPECT_EQ(capture.Count(log::LogLevel::Warning), 4u);
}

TEST(WallClockTest, ManualClockMovesOnlyWhenTold) {
    ManualWallClock clock;
    EXPECT_EQ(clock.UtcNow(), TimePoint{});
    clock.Set(TimePoint(10s));
    clock.Advance(-3s);
    clock.Advance(250ms);
    // 10 s - 3 s + 0.25 s = 7.25 s; a negative advance moves the clock back.
    EXPECT_EQ(clock.UtcNow(), TimePoint(7250ms));
}

TEST(WallClockTest, SimulatedClockFollowsTheFrameClocksRealTime) {
    FrameClock frames;
    frames.SetTimeScale(3.0);  // scaled game time must not leak into the wall clock
    const TimePoint start = WallClock::FromUnixSeconds(std::int64_t{1'700'000'000});
    SimulatedWallClock clock(start, frames);
    EXPECT_EQ(clock.UtcNow(), start);

    for (int i = 0; i < 4; ++i) {
        frames.Step(0.25);
    }
    // Four steps of 0.25 s make one real second; scaled time would have given three.
    EXPECT_EQ(clock.UtcNow(), start + 1s);

    frames.BeginFrame(0.5, 3'600.0);
    // The second argument sets the real time since startup, and the clock follows that: start +
    // 3600 s, whatever the frame length of 0.5.
    EXPECT_EQ(clock.UnixSeconds(), 1'700'003'600);
    EXPECT_EQ(clock.Start(), start);
}

}  // namespace
}  // namespace tobrins::platform::time
