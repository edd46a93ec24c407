/*
 * Runs the swipe and scale animations on a bare view, with no window or controller around it. Each
 * test starts an animation, advances frames through the base fixture, then checks the view's
 * transform and how often the end callback ran. Together they cover the normal end, a stop before
 * or during the run, and a view destroyed midway.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/RectTransform.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/window/ScaleAnimation.h"
#include "ui/window/SwipeAnimation.h"

namespace tobrins::ui::window {
namespace {

using platform::engine::GameObject;
using platform::engine::Vector3;

class WindowAnimationsTest : public testsupport::UiFrameworkTest {
protected:
    // A view 1080 by 1920 resting at (30, 40).
    GameObject& View() {
        // Each call makes a new child, so every loop pass starts from an unmoved view.
        GameObject& view = roots_.WindowRoot()->CreateChild("View");
        auto& rect = platform::ui::RectTransform::Of(view);
        // With both anchors at one point the size delta is the whole size, whatever the parent
        // measures.
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta({1080.0f, 1920.0f});
        view.GetTransform().localPosition = {30.0f, 40.0f, 0.0f};
        return view;
    }
};

TEST_F(WindowAnimationsTest, ASwipeEndsOffScreenOnItsSideAndComesBackToRest) {
    struct Case {
        SwipeAnimation::Direction direction;
        // Only the swiped axis changes, and it becomes the view's size itself, not an offset from
        // rest: Left gives x = -1080, not 30 - 1080 = -1050, and y stays 40.
        Vector3 offScreen;
    };
    const Case cases[] = {
        {SwipeAnimation::Direction::Left, {-1080.0f, 40.0f, 0.0f}},
        {SwipeAnimation::Direction::Right, {1080.0f, 40.0f, 0.0f}},
        {SwipeAnimation::Direction::Down, {30.0f, -1920.0f, 0.0f}},
        {SwipeAnimation::Direction::Up, {30.0f, 1920.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        GameObject& view = View();
        SwipeAnimation swipe(view);
        swipe.SetDirection(SwipeAnimation::Mode::Close, c.direction);
        int ended = 0;
        swipe.Close([&ended] { ++ended; });
        FinishAnimations();
        EXPECT_EQ(view.GetTransform().localPosition, c.offScreen);
        EXPECT_EQ(ended, 1);
    }
    GameObject& view = View();
    SwipeAnimation open(view);
    open.Open(nullptr);
    // Checked before any frame runs: Open itself moves the view to its start. No direction was
    // set, so this is the default one.
    EXPECT_EQ(view.GetTransform().localPosition, (Vector3{1080.0f, 40.0f, 0.0f})) << "opens from the right";
    FinishAnimations();
    EXPECT_EQ(view.GetTransform().localPosition, (Vector3{30.0f, 40.0f, 0.0f}));
}

// A stopped animation leaves the view where it was and never runs its end, also when started after.
TEST_F(WindowAnimationsTest, AStoppedAnimationStaysWhereItWasAndNeverEnds) {
    GameObject& view = View();
    int ended = 0;
    ScaleAnimation scale(view);
    scale.Open([&ended] { ++ended; });
    RunFrames(4);
    scale.Stop();
    const float stoppedAt = view.GetTransform().localScale.x;
    // The two bounds prove the stop fell midway; at 0 or 1 the later equality would say little.
    EXPECT_GT(stoppedAt, 0.0f);
    EXPECT_LT(stoppedAt, 1.0f);
    FinishAnimations();
    EXPECT_EQ(view.GetTransform().localScale.x, stoppedAt);

    SwipeAnimation swipe(view);
    // Stopped before it starts, so Open must not even jump to the start position: x stays 30.
    swipe.Stop();
    swipe.Open([&ended] { ++ended; });
    FinishAnimations();
    EXPECT_EQ(view.GetTransform().localPosition, (Vector3{30.0f, 40.0f, 0.0f}));
    EXPECT_EQ(ended, 0);

    // A view that goes while it animates still ends its animation: its window leaves the stack.
    ScaleAnimation closing(view);
    closing.Close([&ended] { ++ended; });
    platform::engine::Destroy(view);
    FinishAnimations();
    // The counter is shared by all three animations and was still 0 above, so this 1 comes from
    // the close alone.
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace tobrins::ui::window
