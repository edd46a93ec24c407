/*
 * Drives a barrel's idle timer and an obstacle's random transform inside a small simulated world.
 * The fixture sets up a camera, a barrel and a rock, turns world positions into screen points for
 * the pointer, and counts the idle requests the barrel's controller sends while frames run. The
 * obstacle test uses only the world and a seeded random source.
 */
#include <gtest/gtest.h>

#include "field/view/BarrelInactionAnimationController.h"
#include "field/view/ObstacleRandomTransform.h"
#include "platform/device/RandomSource.h"
#include "platform/input/PointerDevice.h"
#include "platform/time/FrameClock.h"
#include "platform/world/BoxCollider.h"
#include "platform/world/Camera.h"
#include "platform/world/WorldTestSupport.h"

namespace tobrins::field::view {
namespace {

using platform::engine::Vector3;

class BarrelAndObstacleViewsTest : public platform::world::testing::WorldTest {
protected:
    BarrelAndObstacleViewsTest() {
        camera_ = &CreateAt("Camera", {0.0f, 0.0f, -10.0f}).AddComponent<platform::world::Camera>(&device);
        barrel_ = &CreateAt("Barrel", {0.0f, 0.0f, 0.0f});
        // The collider sits on a child while the controller sits on the barrel itself, so a touch
        // on the child has to count as a touch on the barrel.
        barrel_->CreateChild("Picture").AddComponent<platform::world::BoxCollider>(Vector3::Zero(),
                                                                                   Vector3{1.0f, 1.0f, 1.0f});
        CreateAt("Rock", {3.0f, 0.0f, 0.0f})
            .AddComponent<platform::world::BoxCollider>(Vector3::Zero(), Vector3{1.0f, 1.0f, 1.0f});
        controller_ = &barrel_->AddComponent<BarrelInactionAnimationController>();
        controller_->SetInput(&pointer_, camera_);
        controller_->IdleAnimationRequested().Subscribe([this] { ++idleRequests_; }).AddTo(*barrel_);
    }
    platform::ui::Vector2 OnScreen(const Vector3& world) const {
        const Vector3 point = camera_->WorldToScreenPoint(world);
        return {point.x, point.y};
    }
    // Runs whole seconds of game time.
    void RunSeconds(double seconds) {
        // Whole frames are run until the clock reaches the end, so slightly more than the
        // requested time may pass. The tests keep their durations well clear of the idle limit for
        // that reason.
        const double end = platform::time::FrameClock::Current().Time() + seconds;
        while (platform::time::FrameClock::Current().Time() < end) {
            RunFrames(1);
        }
    }

    platform::input::PointerDevice pointer_;
    platform::world::Camera* camera_ = nullptr;
    platform::engine::GameObject* barrel_ = nullptr;
    BarrelInactionAnimationController* controller_ = nullptr;
    int idleRequests_ = 0;
};

// The taps come after 9, 18, 27 and 36 seconds, so the untouched time never grows beyond about 9
// seconds although the total is far longer. The 10.5 seconds that follow without a tap go past the
// limit.
TEST_F(BarrelAndObstacleViewsTest, ABarrelTappedEveryNineSecondsNeverIdles) {
    for (int tap = 0; tap < 4; ++tap) {
        RunSeconds(9.0);
        pointer_.Down(OnScreen(barrel_->GetTransform().Position()));
        pointer_.Up(OnScreen(barrel_->GetTransform().Position()));
    }
    RunFrames(1);
    EXPECT_EQ(idleRequests_, 0);
    RunSeconds(10.5);
    EXPECT_GT(idleRequests_, 1) << "the request repeats every frame while the barrel stays untouched";
}

TEST_F(BarrelAndObstacleViewsTest, OnlyATouchThatBeginsOnTheBarrelCounts) {
    RunSeconds(9.0);
    // A touch beginning on the rock and moving over the barrel, and one that begins elsewhere.
    pointer_.Down(OnScreen({3.0f, 0.0f, 0.0f}));
    pointer_.Move(OnScreen(barrel_->GetTransform().Position()));
    pointer_.Up(OnScreen(barrel_->GetTransform().Position()));
    // The barrel has now gone untouched for 9 + 1.5 = 10.5 seconds. Had the touch from the rock
    // counted, only 1.5 seconds would have passed since it and no request would have come.
    RunSeconds(1.5);
    EXPECT_GT(idleRequests_, 0);
}

TEST_F(BarrelAndObstacleViewsTest, AnObstacleGetsATurnAndAScaleWithinItsRanges) {
    // The fixed seed makes each run draw the same values. The source has to be current before the
    // component is added, because the transform is checked right after AddComponent with no frame
    // in between.
    platform::device::RandomSource random(7);
    platform::device::RandomSource::SetCurrent(&random);
    for (int index = 0; index < 20; ++index) {
        platform::engine::GameObject& obstacle = CreateAt("Obstacle", Vector3::Zero(), {10.0f, 20.0f, 30.0f});
        obstacle.AddComponent<ObstacleRandomTransform>();
        const platform::engine::Transform& transform = obstacle.GetTransform();
        EXPECT_EQ(transform.localRotation.x, 0.0f);
        EXPECT_EQ(transform.localRotation.z, 0.0f);
        EXPECT_GE(transform.localRotation.y, 0.0f);
        EXPECT_LE(transform.localRotation.y, 360.0f);
        EXPECT_GE(transform.localScale.x, 0.95f);
        EXPECT_LE(transform.localScale.x, 1.05f);
        // Equal axes show that one factor is drawn for the whole scale, not one for each axis.
        EXPECT_EQ(transform.localScale.x, transform.localScale.y);
        EXPECT_EQ(transform.localScale.x, transform.localScale.z);
    }
    // The current source is a pointer to a local object, so it is cleared before that object goes
    // out of scope.
    platform::device::RandomSource::SetCurrent(nullptr);
}

}  // namespace
}  // namespace tobrins::field::view
