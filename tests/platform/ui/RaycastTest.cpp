#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRaycaster.h"
#include "platform/ui/UiTestSupport.h"

namespace tobrins::platform::ui {
namespace {

class RaycastTest : public testing::UiTest {
protected:
    static std::vector<std::string> NamesAt(Vector2 point) {
        std::vector<std::string> names;
        for (const auto& hit : UiRaycaster::RaycastAll(point)) {
            names.push_back(hit.gameObject->Name());
        }
        return names;
    }
};

using Names = std::vector<std::string>;

TEST_F(RaycastTest, LaterSiblingsAndChildrenAreAboveWhatComesBefore) {
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& back = MakeImage(canvas, "Back", At(0, 0, 300, 300));
    MakeImage(back, "BackChild", At(0, 0, 100, 100));
    MakeImage(canvas, "Front", At(50, 50, 100, 100));

    EXPECT_EQ(NamesAt({60, 60}), (Names{"Front", "BackChild", "Back"}));
    EXPECT_EQ(NamesAt({200, 200}), (Names{"Back"}));
    EXPECT_TRUE(NamesAt({400, 400}).empty());
}

TEST_F(RaycastTest, CanvasSortingOrderComesBeforeHierarchyOrder) {
    engine::GameObject& low = MakeCanvas("Low", 0);
    engine::GameObject& high = MakeCanvas("High", 5);
    MakeImage(high, "HighImage", At(0, 0, 100, 100));
    MakeImage(low, "LowImage", At(0, 0, 100, 100));
    // A nested canvas overriding the sorting lifts its part of the tree above the others.
    engine::GameObject& overlay = MakeImage(low, "Overlay", At(0, 0, 100, 100));
    auto& nested = overlay.AddComponent<Canvas>();
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(10);
    overlay.AddComponent<GraphicRaycaster>();
    // A nested canvas without an order of its own draws with its parent, in hierarchy order.
    engine::GameObject& plain = MakeRect(low, "Plain", At(0, 0, 100, 100));
    plain.AddComponent<Canvas>();
    plain.AddComponent<GraphicRaycaster>();
    MakeImage(plain, "PlainImage", At(0, 0, 100, 100));

    EXPECT_EQ(NamesAt({50, 50}), (Names{"Overlay", "HighImage", "PlainImage", "LowImage"}));

    // Equal orders: the root canvas made later lies on top.
    high.GetComponent<Canvas>()->SetSortingOrder(0);
    nested.SetOverrideSorting(false);
    EXPECT_EQ(NamesAt({50, 50}), (Names{"HighImage", "PlainImage", "Overlay", "LowImage"}));
}

TEST_F(RaycastTest, OnlyLiveRaycastTargetsInsideMasksAreHit) {
    struct Case {
        std::string name;
        std::function<void(engine::GameObject& target, engine::GameObject& panel, engine::GameObject& canvas)>
            change;
    };
    const std::vector<Case> blocked = {
        {"target inactive", [](auto& target, auto&, auto&) { target.SetActive(false); }},
        {"parent inactive", [](auto&, auto& panel, auto&) { panel.SetActive(false); }},
        {"raycast target off",
         [](auto& target, auto&, auto&) { target.template GetComponent<Image>()->SetRaycastTarget(false); }},
        {"image disabled",
         [](auto& target, auto&, auto&) { target.template GetComponent<Image>()->SetEnabled(false); }},
        {"canvas disabled",
         [](auto&, auto&, auto& canvas) { canvas.template GetComponent<Canvas>()->SetEnabled(false); }},
        {"raycaster disabled",
         [](auto&, auto&, auto& canvas) {
             canvas.template GetComponent<GraphicRaycaster>()->SetEnabled(false);
         }},
        {"group above lets raycasts through",
         [](auto&, auto& panel, auto&) {
             panel.template AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
         }},
        {"mask above clips the point",
         [](auto&, auto& panel, auto&) {
             panel.template AddComponent<RectMask>();
             RectTransform::Of(panel).SetSizeDelta({40, 40});
         }},
        {"scaled to nothing",
         [](auto& target, auto&, auto&) {
             target.GetTransform().localScale = {0, 0, 1};
         }},
    };
    for (const auto& item : blocked) {
        SCOPED_TRACE(item.name);
        scenes = std::make_unique<engine::SceneManager>();
        engine::GameObject& canvas = MakeCanvas();
        engine::GameObject& panel = MakeRect(canvas, "Panel", At(0, 0, 200, 200));
        engine::GameObject& target = MakeImage(panel, "Target", At(0, 0, 100, 100));
        ASSERT_EQ(NamesAt({50, 50}), (Names{"Target"}));
        item.change(target, panel, canvas);
        EXPECT_TRUE(NamesAt({50, 50}).empty());
    }
}

TEST_F(RaycastTest, GroupsCombineUpToOneThatIgnoresItsParents) {
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& window = MakeRect(canvas, "Window", At(0, 0, 200, 200));
    auto& outer = window.AddComponent<CanvasGroup>();
    outer.SetBlocksRaycasts(false);
    outer.SetAlpha(0.5f);
    engine::GameObject& inner = MakeRect(window, "Inner", At(0, 0, 200, 200));
    auto& own = inner.AddComponent<CanvasGroup>();
    own.SetAlpha(0.5f);
    engine::GameObject& image = MakeImage(inner, "Image", At(0, 0, 100, 100));

    EXPECT_TRUE(NamesAt({50, 50}).empty());
    EXPECT_FALSE(CanvasGroup::AllowsRaycasts(image));
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(image), 0.25f);

    own.SetIgnoreParentGroups(true);
    EXPECT_EQ(NamesAt({50, 50}), (Names{"Image"}));
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(image), 0.5f);
}

TEST_F(RaycastTest, TransparentGraphicsStillBlockWhatLiesBelow) {
    engine::GameObject& canvas = MakeCanvas();
    MakeImage(canvas, "Content", At(0, 0, 100, 100));
    engine::GameObject& blocker = MakeImage(canvas, "Blocker", Stretch());
    blocker.GetComponent<Image>()->SetColor(Color::Clear());
    engine::GameObject& label = MakeRect(canvas, "Label", At(0, 0, 100, 100));
    label.AddComponent<Text>().SetRaycastTarget(false);

    EXPECT_EQ(NamesAt({50, 50}), (Names{"Blocker", "Content"}));
}

// A raycaster that filters what the standard one finds, as an input-limiting layer would.
class OnlyNamedRaycaster : public GraphicRaycaster {
public:
    explicit OnlyNamedRaycaster(std::string allowed) : allowed_(std::move(allowed)) {}

    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) override {
        GraphicRaycaster::Raycast(screenPoint, results);
        std::erase_if(results,
                      [this](const RaycastResult& hit) { return hit.gameObject->Name() != allowed_; });
    }

private:
    std::string allowed_;
};

TEST_F(RaycastTest, ARaycasterCanFilterItsHits) {
    engine::GameObject& canvas = Scene().CreateGameObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<OnlyNamedRaycaster>("Allowed");
    MakeImage(canvas, "Allowed", At(0, 0, 100, 100));
    MakeImage(canvas, "Other", At(0, 0, 100, 100));

    EXPECT_EQ(NamesAt({50, 50}), (Names{"Allowed"}));
}

}  // namespace
}  // namespace tobrins::platform::ui
