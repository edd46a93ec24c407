/*
 * Checks a camera that glides after a target and can cover its picture with black. The follow
 * component sits on the same object as the camera, so moving it moves the view, and the black
 * cover is a fade component found on that object too. Calls without a duration, and MoveToTarget,
 * are checked before another frame, while fades and gliding are followed through RunFrames.
 */
#include "platform/world/FollowCamera.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/world/Camera.h"
#include "platform/world/ScreenFade.h"
#include "platform/world/WorldTestSupport.h"

namespace tobrins::platform::world {
namespace {

using engine::Vector3;

class FollowCameraTest : public testing::WorldTest {
protected:
    // No target is given to the follow component here, so a test can first see it stand still and
    // then call SetTarget.
    FollowCameraTest() {
        target = &CreateAt("Vehicle", {2.0f, 5.0f, 0.0f});
        engine::GameObject& object = CreateAt("Camera", {0.0f, 0.0f, -10.0f});
        camera = &object.AddComponent<Camera>(&device);
        follow = &object.AddComponent<FollowCamera>();
    }

    engine::GameObject* target = nullptr;
    Camera* camera = nullptr;
    FollowCamera* follow = nullptr;
};

TEST_F(FollowCameraTest, ItStartsBlackAndShowsThePictureAtOnceOrByAFade) {
    const ScreenFade* fade = follow->Owner().GetComponent<ScreenFade>();
    ASSERT_NE(fade, nullptr) << "the veil is added to the camera's object";
    EXPECT_TRUE(follow->BlackScreen());
    EXPECT_FLOAT_EQ(fade->Alpha(), 1.0f);

    // With no duration given the change is complete when the call returns.
    follow->SetBlackScreen(false);
    EXPECT_FLOAT_EQ(fade->Alpha(), 0.0f);

    follow->SetBlackScreen(true, 0.5f);
    // Fifteen frames are about half of the 0.5 second fade. The wide band from 0.3 to 0.7 leaves
    // room for a frame more or less.
    RunFrames(15);
    EXPECT_GT(fade->Alpha(), 0.3f);
    EXPECT_LT(fade->Alpha(), 0.7f) << "half way through the fade";
    RunFrames(30);
    EXPECT_FLOAT_EQ(fade->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(follow->Blackness(), 1.0f);
}

TEST_F(FollowCameraTest, ItGlidesAfterItsTargetOrJumpsToItWhenAsked) {
    RunFrames(5);
    testing::ExpectNear(follow->GetTransform().Position(), {0.0f, 0.0f, -10.0f}, 1e-6f, "no target, no move");

    follow->SetTarget(target);
    follow->MoveToTarget();
    // x and y are the target's own, while z stays 10 in front of the scene so that the target
    // remains in view.
    testing::ExpectNear(follow->GetTransform().Position(), {2.0f, 5.0f, -10.0f}, 1e-5f);
    // The target is in the middle of the picture.
    const Vector3 onScreen = camera->WorldToScreenPoint(target->GetTransform().Position());
    EXPECT_NEAR(onScreen.x, kScreenWidth / 2.0f, 0.5f);
    EXPECT_NEAR(onScreen.y, kScreenHeight / 2.0f, 0.5f);

    target->GetTransform().localPosition = {2.0f, 9.0f, 0.0f};
    RunFrames(3);
    const float behind = follow->GetTransform().Position().y;
    EXPECT_GT(behind, 5.0f);
    EXPECT_LT(behind, 9.0f) << "gliding, not jumping";
    // Long enough for the glide to settle to within a thousandth of a unit.
    RunFrames(120);
    EXPECT_NEAR(follow->GetTransform().Position().y, 9.0f, 1e-3f);

    // With no smoothing, one frame is enough to reach target plus offset: 20 + 1.5 = 21.5 in y.
    follow->SetSmoothTime(0.0f);
    follow->SetOffset({0.0f, 1.5f, -10.0f});
    target->GetTransform().localPosition = {-1.0f, 20.0f, 0.0f};
    RunFrames(1);
    testing::ExpectNear(follow->GetTransform().Position(), {-1.0f, 21.5f, -10.0f}, 1e-5f, "rigid");

    // The fixture's own pointer must not be used after this. The follow component has to notice
    // the loss itself, report no target and keep its last position.
    engine::Destroy(*target);
    RunFrames(2);
    EXPECT_EQ(follow->Target(), nullptr);
    testing::ExpectNear(follow->GetTransform().Position(), {-1.0f, 21.5f, -10.0f}, 1e-5f, "stays put");
}

}  // namespace
}  // namespace tobrins::platform::world
