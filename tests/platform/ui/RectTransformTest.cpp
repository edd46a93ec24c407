#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeAreaFitter.h"
#include "platform/ui/UiTestSupport.h"

namespace tobrins::platform::ui {
namespace {

using testing::ExpectRectNear;
using testing::ExpectVectorNear;
using testing::RectLayout;

class RectTransformTest : public testing::UiTest {};

struct PlacementCase {
    std::string name;
    RectLayout layout;
    Rect expected;  // in canvas units, inside a 400 x 200 parent whose lower-left corner is at (100, 50)
};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectInItsParent) {
    const std::vector<PlacementCase> cases = {
        {"centred point anchor", {}, {300 - 50, 150 - 50, 100, 100}},
        {"lower-left pinned", {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}}, {110, 70, 30, 40}},
        {"upper-right pinned, pivot at its own corner",
         {{1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 40}},
         {465, 205, 30, 40}},
        {"stretched with insets", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}}, {110, 55, 380, 190}},
        {"stretched, pivot off centre, moved",
         {{0, 0}, {1, 1}, {0, 1}, {7, -3}, {0, 0}},
         {107, 47, 400, 200}},
        {"horizontal band at the top", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}}, {100, 220, 400, 30}},
        {"anchors over the right half",
         {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
         {300, 50, 200, 200}},
        {"pivot at the bottom",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}, {0, 0}, {60, 20}},
         {270, 150, 60, 20}},
    };
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& parent = MakeRect(canvas, "Parent", At(100, 50, 400, 200));
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        engine::GameObject& child = MakeRect(parent, item.name, item.layout);
        ExpectRectNear(RectTransform::Of(child).CanvasRect(), item.expected);
    }
}

TEST_F(RectTransformTest, ScreenRectFollowsTheCanvasScaleAndTheScalesOfParents) {
    engine::GameObject& canvasObject = MakeCanvas();
    canvasObject.GetComponent<Canvas>()->SetScaleFactor(2.0f);
    engine::GameObject& panel = MakeRect(canvasObject, "Panel", At(100, 100, 200, 200));
    panel.GetTransform().localScale = {0.5f, 0.5f, 1.0f};
    engine::GameObject& button =
        MakeRect(panel, "Button", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {40, 20}});

    const RectTransform& rect = RectTransform::Of(button);
    // The panel's pivot (its lower-left corner) stays put while its content shrinks towards it.
    ExpectRectNear(rect.CanvasRect(), {100 + (100 - 20) * 0.5f, 100 + (100 - 10) * 0.5f, 20, 10});
    ExpectRectNear(rect.ScreenRect(), {280, 290, 40, 20});
    const auto corners = rect.WorldCorners();
    ExpectVectorNear(corners[0], {280, 290});
    ExpectVectorNear(corners[2], {320, 310});
    ExpectVectorNear(*rect.ScreenPointToLocal({300, 300}), {0, 0});
}

TEST_F(RectTransformTest, RootCanvasCoversTheScreenInCanvasUnits) {
    device.SetScreenSize({1080, 2400});
    engine::GameObject& canvasObject = MakeCanvas();
    canvasObject.GetComponent<Canvas>()->SetScaleFactor(1.5f);
    const RectTransform& rect = RectTransform::Of(canvasObject);
    ExpectRectNear(rect.CanvasRect(), {0, 0, 720, 1600});
    ExpectRectNear(rect.ScreenRect(), {0, 0, 1080, 2400});
    // The engine transform carries the placement too, for code that reads it directly.
    EXPECT_FLOAT_EQ(canvasObject.GetTransform().localPosition.x, 540.0f);
    EXPECT_FLOAT_EQ(canvasObject.GetTransform().localScale.y, 1.5f);

    device.SetScreenSize({2000, 1000});
    ExpectRectNear(rect.CanvasRect(), {0, 0, 2000 / 1.5f, 1000 / 1.5f});
}

TEST_F(RectTransformTest, EngineWorldPositionsAreScreenPixels) {
    engine::GameObject& canvasObject = MakeCanvas();
    canvasObject.GetComponent<Canvas>()->SetScaleFactor(2.0f);
    engine::GameObject& panel =
        MakeRect(canvasObject, "Panel", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {200, 200}});
    engine::GameObject& icon = MakeRect(panel, "Icon", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {30, 40}, {10, 10}});
    RectTransform::Of(icon).LocalPosition();  // geometry is brought up to date when read

    // What the flying-reward code reads as a world position is where the icon is on the screen.
    const engine::Vector3 world = icon.GetTransform().Position();
    const Vector2 centre = RectTransform::Of(icon).ScreenRect().Center();
    EXPECT_NEAR(world.x, centre.x, 0.01f);
    EXPECT_NEAR(world.y, centre.y, 0.01f);
    EXPECT_NEAR(centre.x, 1000 - 20 - 400 + 60, 0.01f);
}

TEST_F(RectTransformTest, MovingTheTransformBecomesTheNewAnchoredPosition) {
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& parent = MakeRect(canvas, "Parent", At(0, 0, 400, 200));
    engine::GameObject& child =
        MakeRect(parent, "Child", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-50, -50}, {20, 20}});
    RectTransform& rect = RectTransform::Of(child);
    // The transform holds the pivot relative to the parent's pivot (its lower-left corner here).
    EXPECT_FLOAT_EQ(child.GetTransform().localPosition.x, 350.0f);

    // A tween moving the local position is taken over...
    child.GetTransform().localPosition.x = 300.0f;
    ExpectVectorNear(rect.AnchoredPosition(), {-100, -50});
    // ...and the anchors keep working: a wider parent carries the child along.
    RectTransform::Of(parent).SetSizeDelta({600, 200});
    ExpectRectNear(rect.CanvasRect(), {490, 140, 20, 20});
    EXPECT_FLOAT_EQ(child.GetTransform().localPosition.x, 500.0f);
}

TEST_F(RectTransformTest, EdgeInsetsAndOffsetsKeepTheOtherSide) {
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& parent = MakeRect(canvas, "Parent", At(0, 0, 400, 200));
    RectTransform& rect = RectTransform::Of(MakeRect(parent, "Child"));

    rect.StretchToParent({10, 20}, {-30, -40});
    ExpectRectNear(rect.CanvasRect(), {10, 20, 360, 140});
    rect.SetOffsetMin({0, 0});
    ExpectRectNear(rect.CanvasRect(), {0, 0, 370, 160});

    rect.SetInsetAndSizeFromParentEdge(RectEdge::Top, 15, 50);
    ExpectRectNear(rect.CanvasRect(), {0, 200 - 15 - 50, 370, 50});
    rect.SetInsetAndSizeFromParentEdge(RectEdge::Right, 5, 100);
    ExpectRectNear(rect.CanvasRect(), {295, 135, 100, 50});
}

TEST_F(RectTransformTest, CollapsedRectHasNoLocalPointAndContainsNothing) {
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& popup = MakeRect(canvas, "Popup", At(0, 0, 200, 200));
    popup.GetTransform().localScale = {0.0f, 0.0f, 1.0f};
    const RectTransform& rect = RectTransform::Of(popup);
    EXPECT_FALSE(rect.ScreenPointToLocal({0, 0}).has_value());
    EXPECT_FALSE(rect.ContainsScreenPoint({0, 0}));
}

TEST_F(RectTransformTest, SafeAreaFittingSetsAnchorsToTheSafeShareOfTheScreen) {
    engine::GameObject& canvas = MakeCanvas();
    RectTransform& content = RectTransform::Of(MakeRect(canvas, "SafeContent", Stretch()));

    SafeAreaFitter::Fit(content, device::ScreenRect{0, 96, 1080, 2304}, {1080, 2400});
    ExpectVectorNear(content.AnchorMin(), {0.0f, 0.04f}, 1e-6f);
    ExpectVectorNear(content.AnchorMax(), {1.0f, 1.0f}, 1e-6f);

    device.SetScreenSize({1000, 2000});
    device.SetSafeArea(device::ScreenRect{50, 100, 900, 1800});
    SafeAreaFitter::Fit(content, device);
    ExpectRectNear(content.ScreenRect(), {50, 100, 900, 1800});

    log::ScopedLogCapture logs;
    SafeAreaFitter::Fit(content, device::ScreenRect{0, 0, 10, 10}, {0, 2000});
    ExpectVectorNear(content.AnchorMin(), {0.05f, 0.05f}, 1e-6f);
    EXPECT_TRUE(logs.Contains("safe area", log::LogLevel::Warning));
}

}  // namespace
}  // namespace tobrins::platform::ui
