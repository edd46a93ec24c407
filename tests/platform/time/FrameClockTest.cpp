/*
 * Checks how FrameClock adds up scaled and unscaled time, and how the shared current clock is
 * replaced and restored.
 */
#include <gtest/gtest.h>

#include "platform/time/FrameClock.h"

namespace tobrins::platform::time {
namespace {

TEST(FrameClockTest, ScaleAppliesToGameTimeOnlyAndBadInputIsClamped) {
    FrameClock clock;
    clock.Step(0.5);
    clock.SetTimeScale(2.0);
    clock.Step(0.25);
    clock.SetTimeScale(-1.0);
    EXPECT_EQ(clock.TimeScale(), 0.0);
    clock.Step(1.0);
    clock.BeginFrame(-4.0, 0.0);  // a negative length counts as zero; real time never goes back

    // BeginFrame counts as a frame just as Step does. Game time is 0.5*1 + 0.25*2 + 1.0*0 = 1.0,
    // while unscaled time is 0.5 + 0.25 + 1.0 = 1.75.
    EXPECT_EQ(clock.FrameCount(), 4);
    EXPECT_DOUBLE_EQ(clock.Time(), 1.0);
    EXPECT_DOUBLE_EQ(clock.UnscaledTime(), 1.75);
    EXPECT_DOUBLE_EQ(clock.UnscaledDeltaTime(), 0.0);
    EXPECT_DOUBLE_EQ(clock.RealtimeSinceStartup(), 1.75);
}

TEST(FrameClockTest, CurrentCanBeSwappedAndRestored) {
    FrameClock& original = FrameClock::Current();
    FrameClock mine;
    FrameClock::SetCurrent(&mine);
    EXPECT_EQ(&FrameClock::Current(), &mine);
    // Must happen before mine goes out of scope.
    FrameClock::SetCurrent(nullptr);
    EXPECT_EQ(&FrameClock::Current(), &original);
}

}  // namespace
}  // namespace tobrins::platform::time
