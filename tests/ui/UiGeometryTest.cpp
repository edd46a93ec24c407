/*
 * Checks the helpers that convert rectangles, bounds and positions between world, screen, canvas
 * and viewport, using a screen of 1000 by 2000. The fixture pins rectangles to their parent's
 * lower left corner; the tests then compare a helper's result with the engine's own corners, scale
 * and projected points, or with positions worked out by hand. The later tests cover components
 * that act on a list of parts, the delayed removal of children, and the saved form of a vector,
 * which needs no fixture.
 */
#include "ui/common/ScrollViewExtensions.h"

#include "platform/world/Camera.h"
#include "ui/common/BoundsExtensions.h"
#include "ui/common/CameraExtensions.h"
#include "ui/common/TransformExtensions.h"
#include "ui/common/UiRectExtensions.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "common/SerializableVector3.h"
#include "platform/engine/GameObject.h"
#include "platform/json/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/UiFrameworkFixture.h"
#include "ui/common/CompositeButton.h"
#include "ui/common/CompositeSceneObject.h"

namespace tobrins::ui::common {
namespace {

using platform::engine::GameObject;
using platform::ui::RectTransform;

class UiGeometryTest : public testsupport::UiFrameworkTest {
protected:
    UiGeometryTest() {
        device_.SetScreenSize({1000, 2000});
        platform::device::DeviceInfo::SetCurrent(&device_);
    }
    // device_ is destroyed after this body and before the base destructor shuts the scenes down.
    // Clearing the pointer here keeps that shutdown from reaching a dead object through the
    // current device.
    ~UiGeometryTest() override { platform::device::DeviceInfo::SetCurrent(nullptr); }

    // With both anchors and the pivot at the lower left, the anchored position is the distance
    // between the parent's corner and this one's, and the size delta is the size itself. Other
    // anchors would make the size depend on the parent.
    RectTransform& Rect(GameObject& parent, const char* name, platform::ui::Vector2 size) {
        GameObject& child = parent.CreateChild(name);
        auto& rect = RectTransform::Of(child);
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.SetPivot({0.0f, 0.0f});
        rect.SetSizeDelta(size);
        return rect;
    }

    platform::device::DeviceInfo device_;
};

TEST_F(UiGeometryTest, TheWorldBoundsOfARectangleStartAtItsLowerLeftCorner) {
    RectTransform& rect = Rect(*roots_.WindowRoot(), "Panel", {200.0f, 100.0f});
    rect.SetAnchoredPosition({50.0f, 80.0f});
    const platform::world::Bounds bounds = UiRectExtensions::GetWorldBounds(&rect);
    const auto corner = rect.WorldCorners()[0];
    const platform::engine::Vector3 scale = rect.Owner().GetTransform().LossyScale();
    // Extents are half sizes, so 200 by 100 gives 100 and 50, each times the rectangle's scale in
    // the world. The centre is then the lower left corner plus the extents.
    EXPECT_FLOAT_EQ(bounds.extents.x, scale.x * 100.0f);
    EXPECT_FLOAT_EQ(bounds.extents.y, scale.y * 50.0f);
    EXPECT_FLOAT_EQ(bounds.center.x, corner.x + bounds.extents.x);
    EXPECT_FLOAT_EQ(bounds.center.y, corner.y + bounds.extents.y);
    EXPECT_EQ(bounds.center.z, 0.0f);

    // A null rectangle is a caller's error and throws, while a null camera below is an accepted
    // input that gives zero bounds.
    EXPECT_THROW(UiRectExtensions::GetWorldBounds(nullptr), std::invalid_argument);
    // Without a camera there is no screen to measure on.
    const platform::world::Bounds none = UiRectExtensions::GetScreenBoundsFromUiRect(&rect, nullptr);
    EXPECT_EQ(none.center, platform::engine::Vector3::Zero());
    EXPECT_EQ(none.extents, platform::engine::Vector3::Zero());
}

TEST_F(UiGeometryTest, WorldBoundsInFrontOfTheCameraAreMeasuredInScreenShares) {
    GameObject& cameraObject = scenes_->PersistentScene().CreateGameObject("Camera");
    cameraObject.GetTransform().localPosition = {0.0f, 0.0f, -10.0f};
    auto& camera = cameraObject.AddComponent<platform::world::Camera>(&device_);
    // The box is flat, with no extent in z, so its maximum lies at the same depth as its centre.
    // That lets the projected maximum equal centre plus extents on the screen; a deeper box would
    // have a nearer face that looks larger.
    const platform::world::Bounds world{{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}};
    const platform::world::Bounds screen = BoundsExtensions::WorldToScreenBounds(world, &camera);
    EXPECT_NEAR(screen.center.x, 0.5f, 1e-4f);
    EXPECT_NEAR(screen.center.y, 0.5f, 1e-4f);
    EXPECT_GT(screen.extents.x, 0.0f);
    EXPECT_GT(screen.extents.y, 0.0f);
    EXPECT_EQ(screen.center.z, 0.0f);
    const platform::engine::Vector3 max = camera.WorldToScreenPoint(world.Max());
    // The camera gives pixels, and dividing by the screen's 1000 by 2000 turns them into shares.
    // The world's origin lies on the camera's axis and so comes out at 0.5 both ways.
    EXPECT_NEAR(screen.center.x + screen.extents.x, max.x / 1000.0f, 1e-4f);
    EXPECT_NEAR(screen.center.y + screen.extents.y, max.y / 2000.0f, 1e-4f);

    const platform::ui::Vector2 onCanvas = CameraExtensions::WorldPositionToScreenSpaceCameraPosition(
        camera, *roots_.Canvas(), {0.0f, 0.0f, 0.0f});
    // Half of 1000 by 2000: the position is counted from the canvas's corner, since counting from
    // its centre would give zero for this point.
    EXPECT_NEAR(onCanvas.x, 500.0f, 1e-2f);
    EXPECT_NEAR(onCanvas.y, 1000.0f, 1e-2f);
}

TEST_F(UiGeometryTest, ASmallContentIsBroughtToTheViewportsLowerLeftCorner) {
    GameObject& scroll = roots_.WindowRoot()->CreateChild("Scroll");
    auto& scrollRect = RectTransform::Of(scroll);
    scrollRect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    scrollRect.SetPivot({0.0f, 0.0f});
    scrollRect.SetSizeDelta({400.0f, 400.0f});
    RectTransform& viewport = Rect(scroll, "Viewport", {400.0f, 400.0f});
    RectTransform& content = Rect(viewport.Owner(), "Content", {100.0f, 100.0f});
    RectTransform& child = Rect(content.Owner(), "Item", {50.0f, 50.0f});
    child.SetAnchoredPosition({30.0f, 20.0f});
    auto& view = scroll.AddComponent<platform::ui::ScrollRect>();
    view.SetContent(&content);
    view.SetViewport(&viewport);

    // The content of 100 fits into the viewport of 400, so there is nothing to scroll and the
    // content's own corner decides. The item then shows at 30, 20 from the viewport's corner.
    ScrollViewExtensions::BringChildIntoView(view, &child);
    // Expressing the content in the viewport's space lets the two rectangles be compared directly,
    // wherever the scroll view stands in the window.
    const platform::ui::Rect inViewport = ScrollViewExtensions::TransformRectFromTo(&content, &viewport);
    const platform::ui::Rect viewportRect = viewport.LocalRect();
    EXPECT_NEAR(inViewport.x, viewportRect.x, 1e-3f);
    EXPECT_NEAR(inViewport.y, viewportRect.y, 1e-3f);
    EXPECT_NEAR(inViewport.width, 100.0f, 1e-3f);

    // A content larger than the viewport is moved only as far as it leaves no gap.
    content.SetSizeDelta({1000.0f, 1000.0f});
    // The item spans 950 to 1000 across and 900 to 950 up in a content of 1000. Meeting the
    // viewport's far edges takes a shift of 600 both ways, which shows the item at 350 to 400
    // across and 300 to 350 up. Any further shift would uncover the viewport's edge.
    child.SetAnchoredPosition({950.0f, 900.0f});
    ScrollViewExtensions::BringChildIntoView(view, &child);
    const platform::ui::Rect large = ScrollViewExtensions::TransformRectFromTo(&content, &viewport);
    EXPECT_NEAR(large.XMax(), viewportRect.XMax(), 1e-3f);
    EXPECT_NEAR(large.YMax(), viewportRect.YMax(), 1e-3f);

    EXPECT_EQ(ScrollViewExtensions::TransformRectFromTo(nullptr, &viewport), platform::ui::Rect{});
    // Nothing is expected beyond a normal return: a null child is accepted.
    ScrollViewExtensions::BringChildIntoView(view, nullptr);
}

TEST_F(UiGeometryTest, CompositesActOnAllTheirPartsAndChildrenGoAtTheEndOfTheFrame) {
    GameObject& view = roots_.WindowRoot()->CreateChild("View");
    GameObject& first = view.CreateChild("First");
    GameObject& second = view.CreateChild("Second");
    auto& firstButton = first.AddComponent<platform::ui::Button>();
    auto& secondButton = second.AddComponent<platform::ui::Button>();

    GameObject& holder = roots_.WindowRoot()->CreateChild("Holder");
    // The button list is filled and the stream subscribed while the holder is inactive, so both
    // are in place before the composite is switched on.
    holder.SetActive(false);
    auto& composite = holder.AddComponent<CompositeButton>();
    composite.Buttons = {&firstButton, &secondButton};
    int clicks = 0;
    composite.ClickStream().Subscribe([&clicks] { ++clicks; }).AddTo(holder);
    holder.SetActive(true);
    firstButton.Press();
    secondButton.Press();
    // One press on each button makes two clicks, so both feed the one stream and neither is
    // counted twice.
    EXPECT_EQ(clicks, 2);

    auto& objects = holder.AddComponent<CompositeSceneObject>();
    // The two objects are children of View, not of the holder, so the composite has to act through
    // this list and not through its own hierarchy.
    objects.Objects = {&first, &second};
    objects.SetActive(false);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_FALSE(second.ActiveSelf());

    // Removal waits for the end of the frame, so code that counts or refills the children right
    // after this call still finds the old ones.
    TransformExtensions::DestroyAllChildren(view);
    EXPECT_EQ(view.Children().size(), 2u) << "destroyed before the end of the frame";
    RunFrames(1);
    EXPECT_TRUE(view.Children().empty());
    // A second call on a parent that is already empty has to return normally.
    TransformExtensions::DestroyAllChildren(view);
}

TEST(SerializableVector3Test, IsSavedAsItsThreeComponents) {
    const tobrins::common::SerializableVector3 vector(platform::engine::Vector3{1.5f, -2.0f, 3.25f});
    const std::string text = platform::json::ToJson(vector);
    // The exact text fixes the key order and the ".0" on a whole number. All three values are
    // exact in binary, so neither the text nor the comparison after reading needs a tolerance.
    EXPECT_EQ(text, R"({"x":1.5,"y":-2.0,"z":3.25})");
    const auto read = platform::json::FromJson<tobrins::common::SerializableVector3>(text);
    // Reading can fail and give an empty optional, so the test stops here before the lines below
    // dereference it.
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, vector);
    EXPECT_EQ(read->ToVector3(), (platform::engine::Vector3{1.5f, -2.0f, 3.25f}));
}

}  // namespace
}  // namespace tobrins::ui::common
