/*
 * Checks the rules behind the driving aids as plain values, without a scene or a frame loop. Each
 * test passes time in itself, as a step or a timestamp, so boost lengths and sound gaps can be
 * worked out by hand. The magnet, look and engine sound rules are plain functions, while the boost
 * timer and the sound limiter carry state from call to call, so the order of calls matters there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "vudovorav/AudioPlayerUtil.h"
#include "vudovorav/BoostTimer.h"
#include "vudovorav/MagnetRing.h"
#include "vudovorav/VudovoravLooks.h"

namespace tobrins::vudovorav {
namespace {

using platform::engine::Vector3;

TEST(DrivingAidRulesTest, TwoBoostsInOneFrameAddUpAndSwitchTheBoostOnOnceAndOffOnce) {
    BoostTimer timer;
    timer.Add(5.0f);
    timer.Add(5.0f);
    // Add only banks the seconds. The boost becomes active in the next Tick, so ten seconds can
    // remain while IsActive is still false.
    EXPECT_FLOAT_EQ(timer.Remaining(), 10.0f);
    EXPECT_FALSE(timer.IsActive());

    int switches = 0;
    float driven = 0.0f;
    while (timer.Remaining() > 0.0f) {
        // Tick returns true only when the active state changes, so the whole run gives one for on
        // and one for off. Steps of 0.25 are exact in binary, so 40 of them make exactly 10.
        switches += timer.Tick(0.25f) ? 1 : 0;
        driven += 0.25f;
        // The last step checked is 9.75; at 10.0 the time is used up and the boost is already off.
        if (driven < 9.9f) {
            EXPECT_TRUE(timer.IsActive()) << driven;
        }
    }
    EXPECT_EQ(switches, 2);
    EXPECT_FALSE(timer.IsActive());
    EXPECT_FLOAT_EQ(driven, 10.0f);
    EXPECT_FALSE(timer.Tick(0.25f));
}

TEST(DrivingAidRulesTest, StoppingABoostSwitchesItOffAtOnceAndNonsenseSecondsAddNothing) {
    BoostTimer timer;
    timer.Add(5.0f);
    // A tick is needed first, since Stop returns true only if there was an active boost to end.
    EXPECT_TRUE(timer.Tick(0.1f));
    EXPECT_TRUE(timer.Stop());
    EXPECT_FALSE(timer.IsActive());
    EXPECT_FLOAT_EQ(timer.Remaining(), 0.0f);
    EXPECT_FALSE(timer.Stop());

    // Zero, negative, NaN and infinite seconds are each ignored, so no call can shorten the timer,
    // poison it or make it endless.
    timer.Add(0.0f);
    timer.Add(-3.0f);
    timer.Add(std::nanf(""));
    timer.Add(INFINITY);
    EXPECT_FLOAT_EQ(timer.Remaining(), 0.0f);
}

TEST(DrivingAidRulesTest, TheMagnetPullsItemsOntoItsRingFasterFromFartherOut) {
    const Vector3 magnet{10.0f, 20.0f, 0.0f};
    // Reach 2, force 200, step 0.02: k = 4; an item 2 out is 1.25 off the ring, w = 1.
    const Vector3 far = MagnetPullVelocity({12.0f, 20.0f, 0.0f}, magnet, 2.0f, 200.0f, 0.02f);
    // The ring lies 2 - 1.25 = 0.75 from the magnet. The speed is 1.25 * 4 * 1.1 = 5.5, negative
    // because the item is to the right and is pulled left.
    EXPECT_NEAR(far.x, -1.25f * 4.0f * 1.1f, 1e-4f);
    EXPECT_NEAR(far.y, 0.0f, 1e-6f);
    EXPECT_EQ(far.z, 0.0f);

    // Halfway: 0.625 off the ring, w = 0.5.
    const Vector3 near = MagnetPullVelocity({10.0f, 18.625f, 0.0f}, magnet, 2.0f, 200.0f, 0.02f);
    // The item is 1.375 below the magnet, so 1.375 - 0.75 = 0.625 off the ring, which gives 0.875
    // upward.
    EXPECT_NEAR(near.y, 0.625f * 4.0f * 0.35f, 1e-4f);
    EXPECT_LT(std::abs(near.y), std::abs(far.x));

    const Vector3 onRing = MagnetPullVelocity({10.0f, 20.75f, 0.0f}, magnet, 2.0f, 200.0f, 0.02f);
    EXPECT_NEAR(onRing.Magnitude(), 0.0f, 1e-5f);
    // Inside the ring an item is pushed back out to it.
    EXPECT_GT(MagnetPullVelocity({10.5f, 20.0f, 0.0f}, magnet, 2.0f, 200.0f, 0.02f).x, 0.0f);
    // At the very centre it has no direction and stays.
    EXPECT_EQ(MagnetPullVelocity(magnet, magnet, 2.0f, 200.0f, 0.02f), Vector3::Zero());
    // A reach inside the ring still gives a finite pull.
    const Vector3 tight = MagnetPullVelocity({12.0f, 20.0f, 0.0f}, magnet, 0.5f, 200.0f, 0.02f);
    EXPECT_TRUE(std::isfinite(tight.x) && std::isfinite(tight.y));
}

TEST(DrivingAidRulesTest, UpgradesSwitchTheLookAndPresetTwiceThenOnlyPlayTheSound) {
    // The result is empty for 0, 1 and 4: only the second and third levels bring a trigger and a
    // preset.
    EXPECT_FALSE(LookFor(0));
    EXPECT_FALSE(LookFor(1));
    EXPECT_EQ(LookFor(2), (VudovoravLook{"Vudovorav 1 Trigger", 2}));
    EXPECT_EQ(LookFor(3), (VudovoravLook{"Vudovorav 2 Trigger", 3}));
    EXPECT_FALSE(LookFor(4));
}

TEST(DrivingAidRulesTest, TheEngineSoundFollowsTheLookAndRestsWithTheInputs) {
    using common::SoundType;
    struct Case {
        float steering;
        float motor;
        int index;
        SoundType sound;
    };
    // Inputs up to 0.01 in size count as rest, the limit included, and 0.02 does not. Either input
    // alone is enough to start the sound, and a view outside 1 to 3 gets the first sound.
    for (const Case& c :
         {Case{0.005f, 0.005f, 1, SoundType::None}, Case{-0.01f, 0.01f, 3, SoundType::None},
          Case{0.5f, 0.0f, 1, SoundType::Vudovorav1}, Case{0.0f, 0.02f, 2, SoundType::Vudovorav2},
          Case{-0.5f, 0.0f, 3, SoundType::Vudovorav3}, Case{0.0f, 1.0f, 4, SoundType::Vudovorav1},
          Case{0.0f, 1.0f, 0, SoundType::Vudovorav1}}) {
        SCOPED_TRACE(testing::Message() << c.steering << ", " << c.motor << ", view " << c.index);
        EXPECT_EQ(EngineSoundFor(c.steering, c.motor, c.index), c.sound);
    }
}

TEST(DrivingAidRulesTest, ABurstOfTenCoinsStartsTwoSoundsThenOneMoreOnlyTwoSecondsAfterTheOlder) {
    AudioPlayerUtil limiter(2, 2.0f);
    int started = 0;
    for (int coin = 0; coin < 10; ++coin) {
        // The coins at 0.0 and 0.1 start a sound; the eight from 0.2 to 0.9 are refused.
        started += limiter.TryStart(0.1 * coin) ? 1 : 0;
    }
    EXPECT_EQ(started, 2);
    EXPECT_FALSE(limiter.TryStart(1.99));
    // The older of the two started at 0.0.
    EXPECT_TRUE(limiter.TryStart(2.0));
    // Now 0.1 and 2.0 are the last two.
    EXPECT_FALSE(limiter.TryStart(2.05));
    // Refused attempts are not remembered. Had the one at 1.99 or 2.05 counted as a start, the gap
    // to the older start would be too short here.
    EXPECT_TRUE(limiter.TryStart(2.1));
    // The last two starts are now 2.0 and 2.1, and 3.9 is only 1.9 after the older.
    EXPECT_FALSE(limiter.TryStart(3.9));
}

}  // namespace
}  // namespace tobrins::vudovorav
