/*
 * Checks which clock and which frame pacer a run gets, with and without simulation. RunPacing
 * changes the current wall clock and the time visits are read at for as long as it lives. The
 * tests therefore drive the frames by hand, read the clocks, and in the simulated case read them
 * again after it is destroyed.
 */
#include "app/RunPacing.h"

#include <chrono>
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "common/ServerTime.h"
#include "common/VisitClock.h"
#include "platform/engine/FramePacer.h"
#include "platform/time/FrameClock.h"
#include "platform/time/ManualWallClock.h"
#include "platform/time/SystemWallClock.h"
#include "platform/time/WallClock.h"

namespace tobrins::app {
namespace {

using platform::time::FrameClock;
using platform::time::ManualWallClock;
using platform::time::WallClock;

constexpr std::int64_t kRealNow = 1'800'000'000;

class RunPacingTest : public ::testing::Test {
protected:
    // The current frame clock is a pointer to this member, so the destructor has to clear it
    // before the member goes. The time source is reset there too, so that no later test reads this
    // one's time.
    RunPacingTest() { FrameClock::SetCurrent(&frameClock); }
    ~RunPacingTest() override {
        common::ServerTime::SetCurrentUtcSource({});
        FrameClock::SetCurrent(nullptr);
    }

    bool SystemClockIsCurrent() const {
        // A dynamic_cast of a pointer gives null for another type, so the question is answered by
        // type without an exception.
        return dynamic_cast<const platform::time::SystemWallClock*>(&WallClock::Current()) != nullptr;
    }

    FrameClock frameClock;
    ManualWallClock realClock{WallClock::FromUnixSeconds(kRealNow)};
};

// A simulated hour takes no real time: the wall clock follows the frames from the real clock's
// instant on, while visits stay at the real clock's time however far the game clock has run.
TEST_F(RunPacingTest, ASimulatedRunFollowsItsFramesAndCapsVisitsAtTheRealClock) {
    {
        // The inner block ends the life of `pacing` before the last two checks.
        RunPacing pacing(
            true, [] { return 30.0; }, &realClock);
        ASSERT_TRUE(pacing.IsSimulated());
        std::unique_ptr<platform::engine::FramePacer> pacer = pacing.TakePacer();
        ASSERT_NE(pacer, nullptr);
        // The pacer is handed over once; a second call finds nothing left.
        EXPECT_EQ(pacing.TakePacer(), nullptr);

        // 60 * 60 * 60 = 216,000 frames must add up to 3600 s, so a simulated frame lasts 1/60 s
        // although the rate source answers 30.
        for (int frame = 0; frame < 60 * 60 * 60; ++frame) {
            const auto timing = pacer->NextFrame();
            frameClock.BeginFrame(timing.deltaTime, timing.realtimeSinceStartup);
        }
        EXPECT_NEAR(frameClock.RealtimeSinceStartup(), 3600.0, 1e-6);
        EXPECT_EQ(WallClock::Current().UnixSeconds(), kRealNow + 3600);

        common::ServerTime::SetCurrentUtcSource([] { return kRealNow + 3600; });
        // The earlier of the two clocks wins: the game clock is an hour ahead, so the real clock's
        // kRealNow is the answer.
        EXPECT_EQ(common::VisitClock::CurrentUtc(), kRealNow);
        // A game clock behind the real one (a server time behind the device's) is kept.
        common::ServerTime::SetCurrentUtcSource([] { return kRealNow - 10; });
        EXPECT_EQ(common::VisitClock::CurrentUtc(), kRealNow - 10);
        realClock.Advance(std::chrono::seconds(5));
        common::ServerTime::SetCurrentUtcSource([] { return kRealNow + 3600; });
        // The cap moves with the real clock: the earlier of +3600 and +5 is +5.
        EXPECT_EQ(common::VisitClock::CurrentUtc(), kRealNow + 5);
    }
    // Gone with the run.
    EXPECT_TRUE(SystemClockIsCurrent());
    // The source set last is still in place, but with the cap gone its full hour shows.
    EXPECT_EQ(common::VisitClock::CurrentUtc(), kRealNow + 3600);
}

TEST_F(RunPacingTest, ARunWithoutLimitKeepsTheSystemClockAndItsVisits) {
    RunPacing pacing(
        false, [] { return 30.0; }, &realClock);
    EXPECT_FALSE(pacing.IsSimulated());
    EXPECT_TRUE(SystemClockIsCurrent());
    // The temporary returned by TakePacer lives to the end of this statement, so the pointer under
    // test is still valid.
    EXPECT_NE(dynamic_cast<TargetFrameRatePacer*>(pacing.TakePacer().get()), nullptr);
    common::ServerTime::SetCurrentUtcSource([] { return kRealNow + 3600; });
    EXPECT_EQ(common::VisitClock::CurrentUtc(), kRealNow + 3600);
}

}  // namespace
}  // namespace tobrins::app
