/*
 * Exercises the pooled tutorial views and the pivot that turns a rectangle into a point to aim at.
 * The tests take views from the fixture's pools, start a hand animation, move the tweens by a
 * fixed number of seconds with Advance and compare the pose at that moment. Small helpers reduce a
 * hand to its offset, its pressed state and its turn. Times add up over the Advance calls of a
 * test, so changing one shifts the moments that the later checks look at.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/TutorialViewsTestSupport.h"
#include "tutorial/nodes/activities/ObjectPoolExtensions.h"
#include "tutorial/view/TutorialBubble.h"
#include "tutorial/view/TutorialHand.h"
#include "tutorial/view/UiTutorialPointPivot.h"

namespace tobrins::tutorial::testing {
// Named rather than anonymous: the test sources of this directory are compiled together.
namespace view_cases {

using platform::engine::GameObject;
using platform::engine::Vector3;

struct HandPose {
    float x;
    float y;
    bool pressed;
};

HandPose PoseOf(const TutorialHand& hand) {
    const Vector3 position = hand.Hand()->GetTransform().localPosition;
    return {position.x, position.y, hand.PressingHand()->ActiveSelf()};
}

// Besides the position, this requires that exactly one of the pressing and releasing objects is
// active, so a hand that shows both or neither fails.
void ExpectPose(const TutorialHand& hand, HandPose expected, const char* when) {
    const HandPose pose = PoseOf(hand);
    EXPECT_NEAR(pose.x, expected.x, 0.01f) << when;
    EXPECT_NEAR(pose.y, expected.y, 0.01f) << when;
    EXPECT_EQ(pose.pressed, expected.pressed) << when;
    EXPECT_NE(hand.ReleaseHand()->ActiveSelf(), pose.pressed) << when;
}

TEST_F(TutorialViewsTest, PoolsAreMadeByInitializeAndSelmaSpeaksFromTheSecondBubbles) {
    // This second provider pool uses the fixture's items root but never gets Initialize, so its
    // pools are still null and Get has nothing to hand out.
    TutorialProviderPool fresh(TutorialProvider::Default(nullptr), *view_->ItemsRoot());
    EXPECT_EQ(fresh.HandPool(), nullptr);
    EXPECT_EQ(fresh.Get(TutorialSpeaker::Original), nullptr);

    ASSERT_NE(pool_->BubblePool(), nullptr);
    ASSERT_NE(pool_->BubblePool2(), nullptr);
    EXPECT_NE(pool_->BubblePool(), pool_->BubblePool2());
    EXPECT_EQ(pool_->Get(TutorialSpeaker::Original), pool_->BubblePool());
    EXPECT_EQ(pool_->Get(TutorialSpeaker::Borvik), pool_->BubblePool());
    EXPECT_EQ(pool_->Get(TutorialSpeaker::Selma), pool_->BubblePool2());

    TutorialBubble* first = pool_->BubblePool()->Get();
    TutorialBubble* second = pool_->BubblePool2()->Get();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->Owner().Name(), TutorialProvider::BubbleKey);
    EXPECT_EQ(second->Owner().Name(), TutorialProvider::Bubble2Key);
    EXPECT_TRUE(first->Owner().ActiveSelf());
    // Release switches the object off but keeps it, which is what lets the next Get return the
    // same pointer.
    pool_->BubblePool()->Release(*first);
    EXPECT_FALSE(first->Owner().ActiveSelf());
    // The same bubble comes back from the pool.
    EXPECT_EQ(pool_->BubblePool()->Get(), first);
}

// Giving back a view twice keeps it once; once the scene's pools are gone, a view given back is
// destroyed instead of staying on screen.
TEST_F(TutorialViewsTest, AViewIsGivenBackOnceAndDestroyedOnceItsPoolIsGone) {
    TutorialHand* hand = pool_->HandPool()->Get();
    ASSERT_NE(hand, nullptr);
    ObjectPoolExtensions::SafeRelease(pool_->HandPool(), *hand);
    ObjectPoolExtensions::SafeRelease(pool_->HandPool(), *hand);
    // Both counts are needed: one inactive hand shows that the second release did not queue it
    // again, and one in all that no further hand was made. With a doubled entry, two later calls
    // of Get would share one object.
    EXPECT_EQ(pool_->HandPool()->CountInactive(), 1u);
    EXPECT_EQ(pool_->HandPool()->CountAll(), 1u);

    TutorialHand* held = pool_->HandPool()->Get();
    ASSERT_EQ(held, hand);
    // Made and put back before Dispose, so that the second pool holds one idle view whose survival
    // can be counted.
    TutorialBubble* selma = pool_->BubblePool2()->Get();
    ASSERT_NE(selma, nullptr);
    pool_->BubblePool2()->Release(*selma);
    pool_->Dispose();
    EXPECT_EQ(pool_->HandPool(), nullptr);
    EXPECT_EQ(pool_->BubblePool(), nullptr);
    // The second bubbles and the hint texts stay with the scene.
    ASSERT_NE(pool_->BubblePool2(), nullptr);
    EXPECT_EQ(pool_->BubblePool2()->CountInactive(), 1u);
    ASSERT_NE(pool_->HintTextPool(), nullptr);

    // HandPool() is null by now, so SafeRelease has no pool to return the hand to and destroys it.
    // The pointer can still be read because no frame has ended since.
    ObjectPoolExtensions::SafeRelease(pool_->HandPool(), *held);
    EXPECT_TRUE(held->Owner().IsDestroyed());
}

// The hand's turn in degrees, from 0 up to 360.
float TurnOf(const TutorialHand& hand) {
    // std::fmod keeps the sign of its first argument: -90 stays -90, and the next line lifts it to
    // 270.
    float angle = std::fmod(hand.Hand()->GetTransform().EulerAngles().z, 360.0f);
    angle = angle < 0.0f ? angle + 360.0f : angle;
    // Rounding can turn zero into something like 359.995; folding that to 0 keeps a comparison
    // with 0 within its tolerance.
    return angle > 359.99f ? 0.0f : angle;
}

// A second tap animation replaces the first: one runs, from the second direction's side.
TEST_F(TutorialViewsTest, TheTapComesFromTheDirectionsSideAndLoops) {
    TutorialHand* hand = pool_->HandPool()->Get();
    ASSERT_NE(hand, nullptr);
    hand->ClickHand(HandDirection::Down);
    hand->ClickHand(HandDirection::Left);
    EXPECT_EQ(tweens_.ActiveCount(), 1u);
    // The hand starts on the side opposite to its movement: for Left it begins at x = 100 and
    // moves left to the target at 0.
    ExpectPose(*hand, {100.0f, 0.0f, false}, "at the start");
    EXPECT_NEAR(TurnOf(*hand), 270.0f, 0.01f);

    // The looks fall 0.6, 0.8 and 2.0 seconds after the start: pressed, on the way back, and
    // pressed again in a later round.
    Advance(0.6);
    ExpectPose(*hand, {0.0f, 0.0f, true}, "on the target");
    Advance(0.2);
    EXPECT_FALSE(PoseOf(*hand).pressed) << "lifted and leaving";
    EXPECT_GT(PoseOf(*hand).x, 0.0f);
    Advance(1.2);
    ExpectPose(*hand, {0.0f, 0.0f, true}, "on the target again");

    hand->StopAnimation();
    EXPECT_FALSE(hand->IsAnimating());
    EXPECT_EQ(tweens_.ActiveCount(), 0u);

    struct Case {
        HandDirection direction;
        float x;
        float y;
        float turn;
    };
    // The value cast from 7 has no side to come from, so the hand is expected on the target itself
    // and unturned.
    for (const Case& c :
         {Case{HandDirection::Down, 0.0f, 100.0f, 0.0f}, Case{HandDirection::Up, 0.0f, -100.0f, 180.0f},
          Case{HandDirection::Right, -100.0f, 0.0f, 90.0f},
          Case{static_cast<HandDirection>(7), 0.0f, 0.0f, 0.0f}}) {
        hand->ClickHand(c.direction);
        ExpectPose(*hand, {c.x, c.y, false}, "a start");
        EXPECT_NEAR(TurnOf(*hand), c.turn, 0.01f) << static_cast<int>(c.direction);
    }
}

// Down, press, drag to the end point, lift, rise; the fast gesture takes 1 / 1.3 of each move.
TEST_F(TutorialViewsTest, TheDragPressesOnTheStartMovesToTheEndAndRises) {
    TutorialHand* hand = pool_->HandPool()->Get();
    ASSERT_NE(hand, nullptr);
    // Poses are relative to the start point: a drag from (10, 20) to (110, -80) ends at (100,
    // -100).
    hand->DragAndDropHand({10.0f, 20.0f}, {110.0f, -80.0f}, false);
    ExpectPose(*hand, {0.0f, 100.0f, false}, "above the start");
    Advance(1.1);
    ExpectPose(*hand, {0.0f, 0.0f, true}, "pressed on the start");
    Advance(2.2);
    ExpectPose(*hand, {100.0f, -100.0f, false}, "lifted on the end");
    Advance(1.1);
    EXPECT_NEAR(PoseOf(*hand).x, 100.0f, 0.01f) << "rising over the end";
    EXPECT_GT(PoseOf(*hand).y, -100.0f);
    Advance(0.2);
    EXPECT_NEAR(PoseOf(*hand).x, 0.0f, 0.01f) << "the next round comes down over the start";
    EXPECT_GT(PoseOf(*hand).y, 0.0f);

    // Start and end coincide, so x stays 0 and only the pressed state and the height tell the
    // phases apart. The slow gesture is still running and has to be replaced, as the single tween
    // at the end shows.
    hand->DragAndDropHand({0.0f, 0.0f}, {0.0f, 0.0f}, true);
    Advance(0.8);
    ExpectPose(*hand, {0.0f, 0.0f, true}, "fast: pressed");
    Advance(1.8);
    ExpectPose(*hand, {0.0f, 0.0f, false}, "fast: lifted on the spot");
    Advance(0.7);
    EXPECT_NEAR(PoseOf(*hand).x, 0.0f, 0.01f);
    EXPECT_GT(PoseOf(*hand).y, 50.0f) << "fast: rising";
    EXPECT_EQ(tweens_.ActiveCount(), 1u);
}

TEST_F(TutorialViewsTest, ThePivotAimsIntoItsRectangle) {
    GameObject& target = view_->ItemsRoot()->CreateChild("Target");
    auto& rect = platform::ui::RectTransform::Of(target);
    rect.SetSizeDelta({200.0f, 100.0f});
    rect.SetAnchoredPosition({300.0f, 400.0f});
    const platform::ui::Rect screen = rect.ScreenRect();
    auto& pivot = target.AddComponent<UiTutorialPointPivot>(&rect, 0.0f, 0.0f);
    struct Case {
        float x;
        float y;
        float expectedX;
        float expectedY;
    };
    // In the 200 by 100 rectangle the pivot (0.5, 0.25) lies 100 and 25 from the minimum edges.
    // The pivot (2, -1) is clamped to (1, 0), the corner of XMax and YMin.
    for (const Case& c :
         {Case{0.0f, 0.0f, screen.XMin(), screen.YMin()}, Case{1.0f, 1.0f, screen.XMax(), screen.YMax()},
          Case{0.5f, 0.25f, screen.XMin() + 100.0f, screen.YMin() + 25.0f},
          Case{2.0f, -1.0f, screen.XMax(), screen.YMin()}}) {
        // One component serves all cases, so GetTutorialUIPoint has to read these fields at the
        // call and not keep the values from construction.
        pivot.pivotX = c.x;
        pivot.pivotY = c.y;
        const Vector3 point = pivot.GetTutorialUIPoint();
        EXPECT_NEAR(point.x, c.expectedX, 0.01f) << c.x << ", " << c.y;
        EXPECT_NEAR(point.y, c.expectedY, 0.01f) << c.x << ", " << c.y;
        EXPECT_EQ(point.z, 0.0f);
    }
}

}  // namespace view_cases
}  // namespace tobrins::tutorial::testing
