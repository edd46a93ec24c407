/*
 * Runs the speed boost and the magnet on the engine loop with real bodies. Boost only banks time,
 * so the tests run frames before they look for an effect. The speed boost shows in the vehicle's
 * multiplier, the particle effect and the music. The magnet keeps track of the items its sensor
 * touches, pulls at most fifty at a time and fills free places from those still waiting.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DriveTestSupport.h"
#include "platform/physics/VehicleController.h"
#include "platform/world/ParticleSystem.h"
#include "vudovorav/VudovoravEffects.h"
#include "vudovorav/VudovoravMagnetBoost.h"
#include "vudovorav/VudovoravSpeedBoost.h"

namespace tobrins::vudovorav {
namespace {

using common::MusicType;
using config::VudovoravCollectorResourceType;
using platform::engine::GameObject;
using platform::engine::Vector3;
using platform::physics::Body;
using platform::physics::BodyType;

// The vudovorav at the origin: a small body, its vehicle, exhaust, speed boost, and a magnet whose
// reach is a sensor circle of radius 2.
class VudovoravBoostsTest : public testing::DriveTest {
protected:
    VudovoravBoostsTest() {
        GameObject& object = Scene().CreateGameObject("Vudovorav");
        // The object stays off until its parts are wired, so its components do not run a frame
        // without their vehicle, effects, reach or config.
        object.SetActive(false);
        body = &object.AddComponent<Body>(BodyType::Dynamic);
        body->AddBox({0.1f, 0.1f, 0.0f});
        platform::physics::ShapeOptions reach;
        // A sensor reports overlaps without pushing, so items can lie and move inside the reach.
        reach.sensor = true;
        // The body also carries the box, so the magnet is told by index which shape is its reach.
        const int reachShape = body->AddCircle(2.0f, reach);
        vehicle = &object.AddComponent<platform::physics::VehicleController>();
        smoke = &object.CreateChild("Smoke").AddComponent<platform::world::ParticleSystem>(1.0);
        fire = &object.CreateChild("Fire").AddComponent<platform::world::ParticleSystem>(1.0);
        // Both systems loop, so IsPlaying tells which effect is switched on and not whether a
        // burst has run out.
        smoke->SetLooping(true);
        fire->SetLooping(true);
        effects = &object.AddComponent<VudovoravEffects>();
        effects->SetSystems({smoke}, {fire});
        speed = &object.AddComponent<VudovoravSpeedBoost>();
        speed->SetParts(vehicle, effects);
        speed->SetConfig(global);
        magnet = &object.AddComponent<VudovoravMagnetBoost>();
        magnet->SetReach(*body, reachShape, 2.0f);
        magnet->SetConfig(global);
        object.SetActive(true);
        // Smoke is the resting effect that a boost replaces with fire and has to bring back at its
        // end.
        effects->StartEffect(VudovoravEffectsType::Smoke);
        RunFrames(1);
    }

    // Items on three rings around the vudovorav, all within the magnet's reach.
    std::vector<VudovoravResourceItem*> Ring(int count) {
        std::vector<VudovoravResourceItem*> items;
        for (int i = 0; i < count; ++i) {
            // The radii are 1.0, 1.4 and 1.8, all below the reach of 2.
            const float radius = 1.0f + 0.4f * static_cast<float>(i % 3);
            // Three items share each direction. For 60 items that makes (60 + 2) / 3 = 20
            // directions, 18 degrees apart; for 6 it makes 2, on opposite sides.
            const float angle = 6.2831853f * static_cast<float>(i / 3) / static_cast<float>((count + 2) / 3);
            items.push_back(&Item(VudovoravCollectorResourceType::Coins,
                                  {radius * std::cos(angle), radius * std::sin(angle), 0.0f}));
        }
        return items;
    }

    config::VudovoravGlobalConfig global;
    Body* body = nullptr;
    platform::physics::VehicleController* vehicle = nullptr;
    platform::world::ParticleSystem* smoke = nullptr;
    platform::world::ParticleSystem* fire = nullptr;
    VudovoravEffects* effects = nullptr;
    VudovoravSpeedBoost* speed = nullptr;
    VudovoravMagnetBoost* magnet = nullptr;
};

TEST_F(VudovoravBoostsTest, TwoSpeedBoostsInOneFrameAddUpAndSwitchEverythingOnOnceAndOffOnce) {
    // Both calls come before a frame runs, so the component sees their sum at its first update.
    speed->Boost(global.SpeedBoostSeconds);
    speed->Boost(global.SpeedBoostSeconds);
    RunFrames(1);

    EXPECT_TRUE(speed->IsActive());
    // The second boost adds time and not strength: the factor is 1.5, not 1.5 squared.
    EXPECT_FLOAT_EQ(vehicle->BoostMultiplier(), 1.5f);
    EXPECT_EQ(effects->Effect(), VudovoravEffectsType::Fire);
    EXPECT_TRUE(fire->IsPlaying());
    EXPECT_FALSE(smoke->IsPlaying());
    EXPECT_EQ(audio.musics, std::vector<MusicType>{MusicType::VudovoravSpeedBoost});

    // Ten seconds of boost in all: still on just before, off right after.
    RunFrames(static_cast<int>(9.9 / FrameSeconds));
    // About 495 frames plus the one above make some 9.92 of the 10 seconds.
    EXPECT_TRUE(speed->IsActive());
    // Ten more frames, 0.2 seconds, cover the rest with room for rounding in the summed steps.
    ASSERT_TRUE(RunUntil([&] { return !speed->IsActive(); }, 10));
    EXPECT_FLOAT_EQ(vehicle->BoostMultiplier(), 1.0f);
    EXPECT_EQ(effects->Effect(), VudovoravEffectsType::Smoke);
    EXPECT_TRUE(smoke->IsPlaying());
    EXPECT_FALSE(fire->IsPlaying());
    // Another second of frames shows that the normal music was started once and is not started
    // again by later updates.
    RunFrames(50);
    EXPECT_EQ(audio.musics, (std::vector<MusicType>{MusicType::VudovoravSpeedBoost, MusicType::Vudovorav}));
}

TEST_F(VudovoravBoostsTest, StoppingTheSpeedBoostEndsItAtOnce) {
    speed->Boost(5.0f);
    RunFrames(1);
    ASSERT_TRUE(speed->IsActive());

    speed->Stop();

    EXPECT_FALSE(speed->IsActive());
    EXPECT_FLOAT_EQ(vehicle->BoostMultiplier(), 1.0f);
    EXPECT_EQ(effects->Effect(), VudovoravEffectsType::Smoke);
    EXPECT_EQ(audio.musics, (std::vector<MusicType>{MusicType::VudovoravSpeedBoost, MusicType::Vudovorav}));
    // With no boost running a second stop changes nothing, so no third piece of music starts.
    speed->Stop();
    EXPECT_EQ(audio.musics.size(), 2u);
}

TEST_F(VudovoravBoostsTest, TheMagnetPullsFiftyOfSixtyItemsOntoItsRingAndLetsGoWhenItRunsOut) {
    // References are kept instead of bare pointers because the test destroys some of these items,
    // and a pointer to one of them could not be checked afterwards.
    std::vector<ResourceItemRef> refs;
    for (VudovoravResourceItem* item : Ring(60)) {
        refs.emplace_back(*item);
    }
    // The items still there, some of them destroyed on the way.
    const auto alive = [&refs] {
        std::vector<VudovoravResourceItem*> items;
        for (const ResourceItemRef& ref : refs) {
            // An item can still be reachable while its object is already marked destroyed, so both
            // are tested.
            if (VudovoravResourceItem* item = ref.Get(); item != nullptr && !item->Owner().IsDestroyed()) {
                items.push_back(item);
            }
        }
        return items;
    };
    // The sensor has to report its contacts first. Items are caught even while the magnet is off;
    // only a boost makes it pull them.
    RunFrames(2);
    EXPECT_EQ(magnet->CaughtCount(), 60u);
    EXPECT_EQ(magnet->MagnetizedCount(), 0u);

    magnet->Boost(global.MagnetBoostSeconds);
    RunFrames(2);
    // The limit of fifty leaves ten of the sixty caught items waiting.
    EXPECT_EQ(magnet->MagnetizedCount(), 50u);
    std::vector<ResourceItemRef> waiting;
    for (VudovoravResourceItem* item : alive()) {
        if (magnet->IsMagnetized(*item)) {
            // Being pulled sets an item's mass to 0.00001; the tolerance is a hundredth of that.
            EXPECT_NEAR(item->RigidBody()->Mass(), 0.00001f, 1e-7f);
        } else {
            waiting.emplace_back(*item);
        }
    }
    ASSERT_EQ(waiting.size(), 10u);

    // Pulled items that are gone make room for the others.
    int removed = 0;
    // alive() returns a new list, so destroying items inside the loop does not disturb the
    // iteration.
    for (VudovoravResourceItem* item : alive()) {
        // Ten are removed, just as many as are waiting, so afterwards each of the fifty left has a
        // place.
        if (removed < 10 && magnet->IsMagnetized(*item)) {
            platform::engine::Destroy(item->Owner());
            ++removed;
        }
    }
    RunFrames(3);
    EXPECT_EQ(magnet->MagnetizedCount(), 50u);
    for (const ResourceItemRef& ref : waiting) {
        // Get() is not null here: the loop above destroyed only pulled items, and these were not
        // being pulled.
        EXPECT_TRUE(magnet->IsMagnetized(*ref.Get()));
    }

    // The pulled items gather in toward the ring.
    const auto meanDistance = [&] {
        float sum = 0.0f;
        int count = 0;
        for (VudovoravResourceItem* item : alive()) {
            sum += Vector3::Distance(item->Position(), body->Position());
            ++count;
        }
        return count > 0 ? sum / static_cast<float>(count) : 0.0f;
    };
    const float before = meanDistance();
    RunFrames(60);
    // Sixty frames are 1.2 seconds. Items outside the ring move in and those inside would move
    // out, so the mean is compared and not each item.
    EXPECT_LT(meanDistance(), before - 0.2f);

    // Allows 250 frames on top of the 65 that have run since the boost was given.
    ASSERT_TRUE(
        RunUntil([&] { return magnet->MagnetizedCount() == 0u; }, static_cast<int>(5.0 / FrameSeconds)));
    EXPECT_LE(magnet->Remaining(), 0.0f);
    // Let go, they keep the mass the pull gave them.
    for (VudovoravResourceItem* item : alive()) {
        EXPECT_NEAR(item->RigidBody()->Mass(), 0.00001f, 1e-7f);
    }
}

TEST_F(VudovoravBoostsTest, TheMagnetNeverPullsItemsLockedInAVault) {
    std::vector<VudovoravResourceItem*> items = Ring(6);
    for (VudovoravResourceItem* item : items) {
        item->SetMagnetic(false);
    }
    magnet->Boost(5.0f);
    // Twenty frames are 0.4 seconds, far inside the boost, so a count of zero cannot come from the
    // magnet having run out.
    RunFrames(20);
    // Locked items are still caught by the sensor; they are passed over only when the magnet picks
    // what to pull.
    EXPECT_EQ(magnet->CaughtCount(), 6u);
    EXPECT_EQ(magnet->MagnetizedCount(), 0u);
}

}  // namespace
}  // namespace tobrins::vudovorav
