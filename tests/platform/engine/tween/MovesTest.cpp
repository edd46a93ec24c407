/*
 * Checks the tweens that move, scale, turn, fade and shake a value by advancing time by hand and
 * reading the value back. Each test makes tweens on a Transform or a Box, calls Step or Steps to
 * run them through the fixture's manager, and compares the result part-way and at the end. Linear
 * easing is set wherever an in-between value is compared with a worked number, so that progress
 * equals elapsed time over duration. Where a tween writes its end straight into the value, the
 * test asks for the exact end with EXPECT_EQ.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "platform/device/RandomSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/tween/TransformTargets.h"
#include "platform/engine/tween/Tweens.h"

namespace tobrins::platform::engine::tween {
namespace {

using testing::Box;
using testing::ExpectVector;

class MovesTest : public testing::TweenFixture {};

TEST_F(MovesTest, TransformTargetsMoveScaleAndRotateTheLocalValues) {
    Transform transform;
    transform.localPosition = {1.0f, 1.0f, 1.0f};
    Tweens::Move(LocalPositionOf(transform), {3.0f, 1.0f, -1.0f}, 1.0).SetEase(Ease::Linear);
    Tweens::Scale(LocalScaleOf(transform), 2.0f, 1.0).SetEase(Ease::Linear);
    Tweens::Rotate(LocalRotationOf(transform), {0.0f, 90.0f, 0.0f}, 1.0).SetEase(Ease::Linear);
    Step(0.5);
    // Half-way, each component is the mean of its start and end: x (1 + 3) / 2 = 2, z (1 - 1) / 2
    // = 0. The scale tween takes one number for all three axes, and 1.5 shows that it starts from
    // 1.
    ExpectVector(transform.localPosition, {2.0f, 1.0f, 0.0f});
    ExpectVector(transform.localScale, {1.5f, 1.5f, 1.5f});
    ExpectVector(transform.localRotation, {0.0f, 45.0f, 0.0f});
    Step(0.5);
    EXPECT_EQ(transform.localPosition, (Vector3{3.0f, 1.0f, -1.0f}));
    EXPECT_EQ(transform.localScale, (Vector3{2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(transform.localRotation, (Vector3{0.0f, 90.0f, 0.0f}));
}

// The tween works on world values while the Transform stores local ones, so each write has to be
// converted through the parent as it stands in that frame.
TEST_F(MovesTest, WorldTargetsReachTheirWorldEndsUnderAMovingParent) {
    SceneManager scenes;
    GameObject& parent = scenes.PersistentScene().CreateGameObject("parent");
    parent.GetTransform().localPosition = {10.0f, 0.0f, 0.0f};
    parent.GetTransform().localScale = {2.0f, 2.0f, 2.0f};
    GameObject& child = parent.CreateChild("child");
    Transform& transform = child.GetTransform();
    Tweens::Move(PositionOf(transform), {14.0f, 2.0f, 0.0f}, 1.0)
        .SetEase(Ease::Linear)
        .SetLink(child.OnDestroyAsObservable());
    Tweens::Rotate(EulerAnglesOf(transform), {0.0f, 0.0f, 90.0f}, 1.0).SetEase(Ease::Linear);
    Step(0.5);
    ExpectVector(transform.Position(), {12.0f, 1.0f, 0.0f});
    // The parent sits at 10 with scale 2, so world x 12 is local (12 - 10) / 2 = 1, and world y 1
    // is local 0.5.
    ExpectVector(transform.localPosition, {1.0f, 0.5f, 0.0f});
    parent.GetTransform().localPosition = {0.0f, 0.0f, 0.0f};  // the parent moves on its own
    Step(0.5);
    ExpectVector(transform.Position(), {14.0f, 2.0f, 0.0f});
    // With the parent now at 0 and still scaled by 2, world (14, 2, 0) is local (7, 1, 0). Had the
    // tween worked out a local end at its start, it would have stopped at local x 2, which is
    // world x 4 here.
    ExpectVector(transform.localPosition, {7.0f, 1.0f, 0.0f});
    ExpectVector(transform.EulerAngles(), {0.0f, 0.0f, 90.0f});

    // The object's destroy stream ends a tween linked to it.
    Tween turning = Tweens::Move(LocalPositionOf(transform), {0.0f, 0.0f, 0.0f}, 5.0)
                        .SetLink(child.OnDestroyAsObservable());
    // The new tween has run for only 0.1 of its 5 seconds, so nothing but the link can end it
    // below.
    Step(0.1);
    scenes.Shutdown();
    // From here on only the tween handle and the manager are read, because child and transform
    // refer to an object that belonged to the scene. The earlier moves ended at 1 s, so a count of
    // 0 means that the linked tween has left the manager too.
    EXPECT_FALSE(turning.IsActive());
    EXPECT_EQ(manager_.ActiveCount(), 0u);
}

// Two tweens share one target, so each must write its own axis and leave the others as they are.
// At 0.25 s x is 4 * 0.25 = 1 and y is -2 * 0.25 / 0.5 = -1; z is touched by neither and stays 5.
TEST_F(MovesTest, SingleAxisMovesLeaveTheOtherAxesToOthers) {
    Box<Vector3> box{{0.0f, 0.0f, 5.0f}};
    Tweens::MoveX(box.Target(), 4.0f, 1.0).SetEase(Ease::Linear);
    Tweens::MoveY(box.Target(), -2.0f, 0.5).SetEase(Ease::Linear);
    Step(0.25);
    ExpectVector(box.value, {1.0f, -1.0f, 5.0f});
    Step(0.75);
    EXPECT_EQ(box.value, (Vector3{4.0f, -2.0f, 5.0f}));
}

// An additive move adds the change since its last step instead of writing start plus progress,
// which lets several of them, and outside writes, share a value.
TEST_F(MovesTest, AdditiveMovesAddUp) {
    Box<Vector3> box{{1.0f, 1.0f, 1.0f}};
    Tweens::MoveAdditive(box.Target(), {2.0f, 0.0f, 0.0f}, 1.0).SetEase(Ease::Linear);
    Tweens::MoveAdditive(box.Target(), {0.0f, 4.0f, 2.0f}, 2.0).SetEase(Ease::Linear);
    Step(0.5);
    // After 0.5 s the first tween has added half of its 2 to x, and the second a quarter of its
    // (0, 4, 2), which gives (1 + 1, 1 + 1, 1 + 0.5).
    ExpectVector(box.value, {2.0f, 2.0f, 1.5f});
    box.value.z += 10.0f;  // someone else moves it meanwhile: the tweens keep adding to that
    Steps(3, 0.5);
    // At 2 s both are done: x 1 + 2, y 1 + 4, z 1 + 2 + 10. The first tween ended at 1 s and adds
    // nothing in the later frames.
    ExpectVector(box.value, {3.0f, 5.0f, 13.0f});
}

TEST_F(MovesTest, JumpsHopOnTheWayAndLandOnTheEnd) {
    struct Case {
        const char* name;
        int hops;
        double at;  // progress
        Vector3 expected;
    };
    // From (0,0,0) to (4,2,0), hops 1 high, linear.
    const std::vector<Case> cases = {
        {"one hop, top", 1, 0.5, {2.0f, 2.0f, 0.0f}},        // y: 1 along the way + 1 of the hop
        {"one hop, quarter", 1, 0.25, {1.0f, 1.25f, 0.0f}},  // 0.5 + 4 * 0.25 * 0.75 * 1
        {"two hops, between", 2, 0.5, {2.0f, 1.0f, 0.0f}},
        {"two hops, top of the second", 2, 0.75, {3.0f, 2.5f, 0.0f}},
    };
    // The height is the straight line plus 4 * f * (1 - f) * 1, where f is the progress inside the
    // current hop. Two hops at 0.75 are half-way through the second one, so y is 1.5 + 1 = 2.5; at
    // 0.5 they are between hops and y is just 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Box<Vector3> box;
        Tweens::Jump(box.Target(), {4.0f, 2.0f, 0.0f}, 1.0f, c.hops, 1.0).SetEase(Ease::Linear);
        Step(c.at);
        ExpectVector(box.value, c.expected);
        // This step runs past the end, and the jump must still land on it exactly.
        Step(1.0);
        EXPECT_EQ(box.value, (Vector3{4.0f, 2.0f, 0.0f}));
    }
}

TEST_F(MovesTest, RotationsTakeTheShortWayUnlessToldOtherwise) {
    Box<Vector3> shortest{{0.0f, 350.0f, 90.0f}};
    Box<Vector3> plain{{0.0f, 350.0f, 90.0f}};
    Tweens::Rotate(shortest.Target(), {0.0f, 10.0f, -90.0f}, 1.0).SetEase(Ease::Linear);
    Tweens::Rotate(plain.Target(), {0.0f, 10.0f, -90.0f}, 1.0, RotateMode::Beyond360).SetEase(Ease::Linear);
    Step(0.5);
    // 350 to 10 is 20 degrees forward; 90 to -90 is half a turn either way.
    ExpectVector(shortest.value, {0.0f, 360.0f, 0.0f});
    // Beyond360 goes through the plain numbers: y is (350 + 10) / 2 = 180. Both modes agree on z,
    // which runs from 90 down to -90 and is 0 half-way.
    ExpectVector(plain.value, {0.0f, 180.0f, 0.0f});
    Step(0.5);
    // The short way climbs through 360 towards 370, yet the last write is the end as it was given,
    // 10.
    EXPECT_EQ(shortest.value, (Vector3{0.0f, 10.0f, -90.0f}));
    EXPECT_EQ(plain.value, (Vector3{0.0f, 10.0f, -90.0f}));
}

TEST_F(MovesTest, FadesAreFloatTweens) {
    Box<float> alpha{1.0f};
    Tweens::Fade(alpha.Target(), 0.0f, 0.2).SetDelay(0.1);
    // The delay of 0.1 and the duration of 0.2 are over after three steps.
    Steps(3, 0.1);
    EXPECT_EQ(alpha.value, 0.0f);
}

TEST_F(MovesTest, ShakesStayWithinTheirStrengthAndComeBackExactly) {
    const Vector3 home{5.0f, -3.0f, 1.0f};
    // Runs one whole shake and returns the offset position seen in each frame. The random source
    // and the box are locals here, so the shake has to finish before the lambda returns; 40 steps
    // of 0.025 cover its 1 second.
    const auto shake = [&](std::uint32_t seed, bool fadeOut) {
        device::RandomSource random(seed);
        Box<Vector3> box{home};
        std::vector<Vector3> samples;
        Tweens::ShakePosition(box.Target(), 1.0, Vector3{0.5f, 0.5f, 0.0f}, 10, 90.0f, fadeOut, &random)
            .OnUpdate([&] { samples.push_back(box.value); });
        Steps(40, 0.025);
        EXPECT_EQ(box.value, home);
        // One sample per step means that OnUpdate runs once a frame, the last frame included.
        EXPECT_EQ(samples.size(), 40u);
        return samples;
    };
    const auto samples = shake(7, false);
    float furthest = 0.0f;
    for (const auto& sample : samples) {
        const Vector3 offset = sample - home;
        // The limit is on the length of the offset, not on each axis: (0.5, 0.5) would be 0.71
        // long and fail. The small allowance covers float rounding.
        EXPECT_LE(std::hypot(offset.x, offset.y), 0.5f + 1e-4f);
        EXPECT_EQ(offset.z, 0.0f);
        furthest = std::max(furthest, std::hypot(offset.x, offset.y));
    }
    // Keeps a shake that hardly moves from passing the upper bound above.
    EXPECT_GT(furthest, 0.25f);
    // The same seed shakes the same way; another seed differently.
    EXPECT_EQ(shake(7, false), samples);
    EXPECT_NE(shake(8, false), samples);

    // Fading out, the last turns are smaller than the first ones.
    const auto faded = shake(7, true);
    const auto size = [&](const Vector3& sample) { return std::hypot(sample.x - home.x, sample.y - home.y); };
    float early = 0.0f;
    float late = 0.0f;
    for (std::size_t i = 0; i < 10; ++i) {
        early = std::max(early, size(faded[i]));
        // Compares the largest offset of the first ten frames with that of the last ten, counted
        // from the back, as single samples may be small at any time.
        late = std::max(late, size(faded[faded.size() - 1 - i]));
    }
    EXPECT_LT(late, early * 0.6f);
}

}  // namespace
}  // namespace tobrins::platform::engine::tween
