/*
 * Checks Stopwatch against a hand-moved time source, so the expected durations are exact and no
 * test has to sleep. Only the last test reads the real default clock, and it checks order rather
 * than amounts.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/time/Stopwatch.h"

namespace tobrins::platform::time {
namespace {

using namespace std::chrono_literals;

class StopwatchTest : public ::testing::Test {
protected:
    // The lambda reads now_ at each call, so Advance also affects watches that were made earlier.
    Stopwatch Make() {
        return Stopwatch([this] { return now_; });
    }
    void Advance(Stopwatch::Clock::duration by) { now_ += by; }

    // Starts away from zero, so a raw clock reading cannot pass for an elapsed time of 0s.
    Stopwatch::Clock::time_point now_{100s};
};

TEST_F(StopwatchTest, AccumulatesOnlyWhileRunning) {
    Stopwatch watch = Make();
    Advance(5s);
    EXPECT_EQ(watch.Elapsed(), 0s);

    watch.Start();
    Advance(1500ms);
    EXPECT_EQ(watch.ElapsedMilliseconds(), 1'500);  // readable while running
    watch.Stop();
    Advance(10s);
    watch.Start();
    Advance(500ms);
    watch.Stop();

    EXPECT_FALSE(watch.IsRunning());
    // 1.5 s and 0.5 s of running add up; the 10 s pause between them does not count.
    EXPECT_DOUBLE_EQ(watch.ElapsedSeconds(), 2.0);
}

TEST_F(StopwatchTest, RepeatedStartOrStopDoesNotRestartTheMeasurement) {
    Stopwatch watch = Make();
    watch.Start();
    Advance(1s);
    watch.Start();
    Advance(1s);
    watch.Stop();
    Advance(1s);
    watch.Stop();
    // The second Start keeps the first second, and the second Stop does not add the third.
    EXPECT_EQ(watch.Elapsed(), 2s);
}

TEST_F(StopwatchTest, ResetStopsAndClearsWhileRestartKeepsRunning) {
    Stopwatch watch = Make();
    watch.Start();
    Advance(3s);
    watch.Reset();
    Advance(3s);
    EXPECT_FALSE(watch.IsRunning());
    EXPECT_EQ(watch.Elapsed(), 0s);

    watch.Start();
    Advance(2s);
    watch.Restart();
    Advance(1s);
    EXPECT_TRUE(watch.IsRunning());
    EXPECT_EQ(watch.Elapsed(), 1s);
}

TEST_F(StopwatchTest, StartNewRunsFromCreation) {
    Stopwatch watch = Stopwatch::StartNew([this] { return now_; });
    Advance(250ms);
    EXPECT_TRUE(watch.IsRunning());
    EXPECT_EQ(watch.Elapsed(), 250ms);
}

TEST(StopwatchSteadyClockTest, DefaultClockNeverGoesBackwards) {
    Stopwatch watch = Stopwatch::StartNew();
    const auto first = watch.Elapsed();
    const auto second = watch.Elapsed();
    EXPECT_GE(first, Stopwatch::Clock::duration::zero());
    EXPECT_LE(first, second);
}

}  // namespace
}  // namespace tobrins::platform::time
