#include "app/TargetFrameRatePacer.h"

#include <chrono>
#include <limits>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace tobrins::app {
namespace {

using namespace std::chrono_literals;
using Clock = platform::engine::RealtimeFramePacer::Clock;

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// Each frame takes 5 ms of work; the pacer sleeps out the rest of the period of the rate asked for
// at that frame, and a rate that cannot be used falls back to the default.
TEST(TargetFrameRatePacerTest, SleepsOutThePeriodOfTheRateAskedForAtEachFrame) {
    struct Frame {
        double askedRate;
        // How long after the previous frame's start this one starts.
        double expectedPeriod;
    };
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const std::vector<Frame> frames{
        {0.0, 0.0},            // the first frame starts at once
        {0.0, 1.0 / 60.0},     // the config has not loaded yet
        {30.0, 1.0 / 30.0},    // now it has
        {30.0, 1.0 / 30.0},    // and keeps it
        {120.0, 1.0 / 120.0},  // a reload changed it
        {-5.0, 1.0 / 60.0},    // answers that are no rate
        {kNaN, 1.0 / 60.0},    // ...
        {kInfinity, 1.0 / 60.0},
    };

    Clock::time_point now{};
    std::vector<Clock::time_point> sleeps;
    std::size_t frame = 0;
    TargetFrameRatePacer pacer([&] { return frames.at(frame).askedRate; }, [&] { return now; },
                               [&](Clock::time_point until) {
                                   sleeps.push_back(until);
                                   now = until;
                               });

    pacer.NextFrame();
    EXPECT_TRUE(sleeps.empty());
    Clock::time_point previousStart = now;
    for (frame = 1; frame < frames.size(); ++frame) {
        SCOPED_TRACE(frame);
        now += 5ms;
        const auto timing = pacer.NextFrame();
        ASSERT_EQ(sleeps.size(), frame);
        EXPECT_NEAR(Seconds(sleeps.back() - previousStart), frames[frame].expectedPeriod, 1e-6);
        EXPECT_NEAR(timing.deltaTime, frames[frame].expectedPeriod, 1e-6);
        EXPECT_NEAR(pacer.TargetFrameRate(), 1.0 / frames[frame].expectedPeriod, 1e-3);
        previousStart = now;
    }
}

// A frame that took longer than the period is not waited for; without a source the default rate holds.
TEST(TargetFrameRatePacerTest, ASlowFrameIsNotWaitedFor) {
    Clock::time_point now{};
    int sleeps = 0;
    TargetFrameRatePacer pacer(
        {}, [&] { return now; },
        [&](Clock::time_point until) {
            ++sleeps;
            now = until;
        });
    pacer.NextFrame();
    now += 40ms;
    const auto timing = pacer.NextFrame();
    EXPECT_EQ(sleeps, 0);
    EXPECT_DOUBLE_EQ(timing.deltaTime, 0.04);
    EXPECT_DOUBLE_EQ(pacer.TargetFrameRate(), platform::engine::RealtimeFramePacer::kDefaultFrameRate);
}

}  // namespace
}  // namespace tobrins::app
