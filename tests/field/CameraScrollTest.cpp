#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "field/CameraWorld.h"

namespace tobrins::field::testing {
namespace {

using platform::ui::Vector2;
using view::CameraScroll;

// Looking straight down, a level unit is a fixed number of pixels everywhere on the screen:
// 2000 pixels show 9 units.
class CameraScrollTest : public CameraWorld {
protected:
    static constexpr float kPixelsPerUnit = 2000.0f / 9.0f;

    CameraScrollTest() : CameraWorld(view::WorldCamera::Settings{9.0f, 5.5f, 90.0f, 90.0f}) {
        scroll->SetVerticalNormalizedOffset(0.5f);
        Frame();
    }

    // A drag of the finger by the given level units over the given frames, then held still or let go.
    void Drag(float units, int frames) {
        Vector2 finger = kCentre;
        scrollEvents.OnInitializePotentialDrag(Pointer(finger));
        scrollEvents.OnBeginDrag(Pointer(finger));
        for (int i = 0; i < frames; ++i) {
            finger.y += units * kPixelsPerUnit / static_cast<float>(frames);
            scrollEvents.OnDrag(Pointer(finger));
            Frame();
        }
        lastFinger = finger;
    }
    void Release() { scrollEvents.OnEndDrag(Pointer(lastFinger)); }

    // The window at the content's top edge.
    void ToTop() {
        const float q = scroll->ViewBounds().height / 2.0f / scroll->ContentBounds().height;
        scroll->SetVerticalNormalizedOffset(1.0f - q);
        Frame();
    }

    // How far the content's top stands above the window's top (positive: pulled past it).
    float PastTop() const { return scroll->ViewBounds().YMax() - scroll->ContentBounds().YMax(); }

    Vector2 lastFinger;
};

TEST_F(CameraScrollTest, TheContentFollowsTheFingerAndTheCameraFollowsTheContent) {
    const float offset = scroll->VerticalNormalizedOffset();
    const float cameraZ = cameraService->Target().y;
    Drag(3.0f, 10);
    // Moving the finger 3 units up drags the level up with it: the camera looks 3 units lower.
    EXPECT_NEAR(cameraService->Target().y, cameraZ - 3.0f, 0.02f);
    EXPECT_LT(scroll->VerticalNormalizedOffset(), offset);
    Release();
}

TEST_F(CameraScrollTest, AFlickGlidesOnAtTheReleaseSpeedAndSlowsDownToAStop) {
    // A steady drag of 10 units per second for half a second: the glide speed has caught up with it.
    ToTop();
    Drag(5.0f, 30);
    const float releaseSpeed = scroll->Velocity().y;
    EXPECT_NEAR(releaseSpeed, 10.0f, 0.1f);
    Release();

    const float before = scroll->ContentPosition().y;
    Frame(1.0);
    // One second later 0.135 of the speed is left.
    EXPECT_NEAR(scroll->Velocity().y, releaseSpeed * 0.135f, 0.01f);
    EXPECT_NEAR(scroll->ContentPosition().y - before, releaseSpeed * 0.135f, 0.01f);
    while (scroll->Velocity().y != 0.0f) {
        const float speed = scroll->Velocity().y;
        Frame();
        if (scroll->Velocity().y == 0.0f) {
            EXPECT_LT(speed * std::pow(0.135f, static_cast<float>(kFrame)), 1.0f) << "stopped below 1 unit/s";
        }
    }
    const float rest = scroll->ContentPosition().y;
    Frame();
    EXPECT_FLOAT_EQ(scroll->ContentPosition().y, rest);
}

TEST_F(CameraScrollTest, PulledPastTheTopTheContentSpringsBackToTheEdgeAndRests) {
    // Straight to the top edge, then 2 units beyond it.
    ToTop();
    ASSERT_NEAR(PastTop(), 0.0f, 0.01f);
    Drag(-2.0f, 20);
    for (int i = 0; i < 10; ++i) {
        Frame();  // held still: the drag speed falls to nothing
    }
    ASSERT_GT(PastTop(), 0.5f);
    Release();

    for (int i = 0; i < 120; ++i) {
        Frame();
    }
    EXPECT_LT(std::abs(PastTop()), 0.001f);
    EXPECT_EQ(scroll->Velocity(), Vector2{});
}

TEST_F(CameraScrollTest, PullingFarPastAnEdgeStretchesOnlyABoundedAmount) {
    ToTop();
    const float window = scroll->ViewBounds().height;
    Drag(-100.0f, 50);
    EXPECT_NEAR(PastTop(), (1.0f - 1.0f / (3.025f / window + 1.0f)) * window, 1e-3f);
    Release();
}

TEST_F(CameraScrollTest, TheEdgeRulesAndTheRubberBand) {
    const platform::ui::Rect window{0.0f, -10.0f, 9.0f, 10.0f};
    struct Case {
        platform::ui::Rect content;
        Vector2 delta;
        float expectedY;
    };
    const std::vector<Case> cases = {
        {{0.0f, -20.0f, 9.0f, 30.0f}, {0.0f, 0.0f}, 0.0f},      // covers the window
        {{0.0f, -35.0f, 9.0f, 30.0f}, {0.0f, 0.0f}, 5.0f},      // its top below the window's
        {{0.0f, -5.0f, 9.0f, 30.0f}, {0.0f, 0.0f}, -5.0f},      // its bottom above the window's
        {{0.0f, -30.0f, 9.0f, 30.0f}, {0.0f, -3.0f}, 3.0f},     // moved down 3 past the top
        {{0.0f, -30.0f, 9.0f, 30.0f}, {0.0f, -0.0005f}, 0.0f},  // within the tolerance
        {{0.0f, -10.0f, 9.0f, 5.0f}, {0.0f, 0.0f}, 5.0f},       // lower than the window: top first
    };
    for (const Case& c : cases) {
        const Vector2 offset = CameraScroll::InternalCalculateOffset(window, c.content, false, true,
                                                                     view::MovementType::Elastic, c.delta);
        EXPECT_NEAR(offset.y, c.expectedY, 1e-5f) << c.content.y << " " << c.delta.y;
        EXPECT_EQ(offset.x, 0.0f);
    }
    EXPECT_EQ(CameraScroll::InternalCalculateOffset(window, cases[1].content, false, true,
                                                    view::MovementType::Unrestricted, {}),
              Vector2{});

    // 0.55 per unit up to 3, flat at 3.025 from 8.
    EXPECT_NEAR(CameraScroll::RubberDelta(2.0f, 10.0f), (1.0f - 1.0f / (1.1f / 10.0f + 1.0f)) * 10.0f, 1e-5f);
    EXPECT_NEAR(CameraScroll::RubberDelta(8.0f, 10.0f), CameraScroll::RubberDelta(50.0f, 10.0f), 1e-6f);
    EXPECT_NEAR(CameraScroll::RubberDelta(-50.0f, 10.0f), -(1.0f - 1.0f / (3.025f / 10.0f + 1.0f)) * 10.0f,
                1e-5f);
}

TEST_F(CameraScrollTest, ALevelLowerThanTheViewOnlyStretchesAndSpringsBack) {
    field.SetGridSize({11, 4});  // 6 units of world and 7 above: less than the 13.5 the view shows
    scroll->SetVerticalNormalizedOffset(0.5f);
    Frame();
    EXPECT_NEAR(scroll->ContentBounds().height, scroll->ViewBounds().height, 1e-4f);
    EXPECT_NEAR(scroll->VerticalNormalizedOffset(), 0.5f, 1e-4f);
    Drag(2.0f, 10);
    EXPECT_GT(std::abs(scroll->VerticalNormalizedOffset() - 0.5f), 0.01f);
    Release();
    for (int i = 0; i < 120; ++i) {
        Frame();
    }
    EXPECT_NEAR(scroll->VerticalNormalizedOffset(), 0.5f, 1e-3f);
}

TEST_F(CameraScrollTest, WritingAnOffsetMovesOnceAndAnnouncesEveryTime) {
    std::vector<float> announced;
    const auto token =
        scroll->OffsetChanged().Add([&announced](float offset) { announced.push_back(offset); });
    scroll->SetVerticalNormalizedOffset(0.4f);
    const auto position = scroll->ContentPosition();
    scroll->SetVerticalNormalizedOffset(0.4f);
    EXPECT_EQ(scroll->ContentPosition(), position);
    ASSERT_EQ(announced.size(), 2u);
    EXPECT_NEAR(announced[0], 0.4f, 1e-5f);
    EXPECT_NEAR(announced[1], 0.4f, 1e-5f);
    // An idle frame announces nothing.
    Frame();
    announced.clear();
    Frame();
    EXPECT_TRUE(announced.empty());
    scroll->OffsetChanged().Remove(token);
}

TEST_F(CameraScrollTest, AnInactiveScrollIgnoresDragsButATouchStillStopsAGlide) {
    Drag(3.0f, 30);
    Release();
    ASSERT_NE(scroll->Velocity().y, 0.0f);
    scroll->SetIsActive(false);
    Frame();
    EXPECT_NE(scroll->Velocity().y, 0.0f) << "a glide under way goes on";
    scrollEvents.OnInitializePotentialDrag(Pointer(kCentre));
    EXPECT_EQ(scroll->Velocity(), Vector2{});

    const auto position = scroll->ContentPosition();
    Drag(3.0f, 10);
    EXPECT_FALSE(scroll->IsDragging());
    EXPECT_EQ(scroll->ContentPosition(), position);
}

TEST_F(CameraScrollTest, OnlyThePrimaryButtonDrags) {
    auto data = Pointer(kCentre);
    data.button = platform::ui::PointerButton::Right;
    scrollEvents.OnBeginDrag(data);
    EXPECT_FALSE(scroll->IsDragging());
}

}  // namespace
}  // namespace tobrins::field::testing
