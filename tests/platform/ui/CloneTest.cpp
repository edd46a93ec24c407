/*
 * Checks that cloning a tree of controls gives an independent copy. Each test builds a small tree,
 * clones it with Instantiate, changes the copy and then looks at both sides. References between
 * objects inside the tree must lead to the copied counterparts, while values such as texts, toggle
 * states and positions are carried over. Subscriptions stay with the original.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiRaycaster.h"
#include "platform/ui/UiTestSupport.h"

namespace tobrins::platform::ui {
namespace {

using testing::ExpectRectNear;

class CloneTest : public testing::UiTest {};

TEST_F(CloneTest, CopiedControlsHaveTheirOwnStreamsAndPointIntoTheirOwnTree) {
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& original = MakeRect(canvas, "Row", At(0, 0, 300, 100));
    auto& button = MakeImage(original, "Button", At(0, 0, 100, 100)).AddComponent<Button>();
    MakeRect(button.Owner(), "Label").AddComponent<Text>().SetText("Buy");
    engine::GameObject& sliderObject = MakeImage(original, "Slider", At(100, 0, 200, 20));
    auto& slider = sliderObject.AddComponent<Slider>();
    // The slider shows its value through the fill's right anchor, so the 0.5 set next becomes
    // AnchorMax().x of the fill. The last check of the test relies on this.
    slider.SetFillRect(&RectTransform::Of(MakeRect(sliderObject, "Fill", Stretch())));
    slider.SetValue(0.5f);
    int originalClicks = 0;
    // Subscribed before the clone is made: if the copy took the subscription along, a click on the
    // copy would raise this counter.
    button.OnClick().Subscribe([&originalClicks] { ++originalClicks; });

    engine::GameObject* copy = engine::Instantiate(original, canvas);
    ASSERT_NE(copy, nullptr);
    // Moves the copy off the original so that a press can hit one of them alone. The copied button
    // keeps its place within the row and now covers x 0..100, y 500..600, where the press at (50,
    // 550) lands.
    RectTransform::Of(*copy).SetAnchoredPosition({0, 500});
    auto* copiedButton = copy->FindChild("Button")->GetComponent<Button>();
    auto* copiedSlider = copy->FindChild("Slider")->GetComponent<Slider>();
    ASSERT_NE(copiedButton, nullptr);
    ASSERT_NE(copiedSlider, nullptr);
    EXPECT_EQ(copy->FindChild("Button/Label")->GetComponent<Text>()->GetText(), "Buy");
    ExpectRectNear(RectTransform::Of(*copy->FindChild("Button")).CanvasRect(), {0, 500, 100, 100});

    // The copy's button takes hits where the copy is, and its clicks are its own.
    int copiedClicks = 0;
    copiedButton->OnClick().Subscribe([&copiedClicks] { ++copiedClicks; });
    events.PointerDown({50, 550});
    events.PointerUp({50, 550});
    EXPECT_EQ(copiedClicks, 1);
    EXPECT_EQ(originalClicks, 0);

    // A fill reference still leading to the original tree would move the original's anchor from
    // 0.5 to 0.25.
    copiedSlider->SetValue(0.25f);
    EXPECT_EQ(copiedSlider->FillRect(), &RectTransform::Of(*copy->FindChild("Slider/Fill")));
    EXPECT_FLOAT_EQ(RectTransform::Of(*original.FindChild("Slider/Fill")).AnchorMax().x, 0.5f);
}

TEST_F(CloneTest, CopiedTogglesJoinTheCopiedGroup) {
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& tabs = MakeRect(canvas, "Tabs");
    auto& group = tabs.AddComponent<ToggleGroup>();
    auto& first = MakeImage(tabs, "First").AddComponent<Toggle>();
    auto& second = MakeImage(tabs, "Second").AddComponent<Toggle>();
    first.SetGroup(&group);
    second.SetGroup(&group);
    // Switched on before cloning, so the copied group starts with its first toggle on and has
    // something to switch off.
    first.SetIsOn(true);

    engine::GameObject* copy = engine::Instantiate(tabs, canvas);
    auto* copiedGroup = copy->GetComponent<ToggleGroup>();
    auto* copiedSecond = copy->FindChild("Second")->GetComponent<Toggle>();
    EXPECT_EQ(copiedSecond->Group(), copiedGroup);
    // Two on each side: copies that had joined the original group would leave this one short and
    // make the other too large.
    EXPECT_EQ(copiedGroup->Toggles().size(), 2u);
    EXPECT_EQ(group.Toggles().size(), 2u);

    // Within a group, switching one toggle on switches the other off. That must happen among the
    // copies and leave the original first toggle on.
    copiedSecond->SetIsOn(true);
    EXPECT_FALSE(copy->FindChild("First")->GetComponent<Toggle>()->IsOn());
    EXPECT_TRUE(first.IsOn()) << "the original group is not touched";
}

TEST_F(CloneTest, ACopiedCanvasTakesHitsAndACopiedScrollViewScrollsItsOwnContent) {
    engine::GameObject& canvas = MakeCanvas("Popup", 3);
    engine::GameObject& view = MakeImage(canvas, "View", At(0, 0, 400, 400));
    auto& scroll = view.AddComponent<ScrollRect>();
    // Content 1000 high in a view 400 high leaves 600 to scroll, so the normalized position can
    // differ between original and copy.
    scroll.SetContent(
        &RectTransform::Of(MakeRect(view, "Content", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000}})));

    // Cloned without a parent, so the copy stands beside the original as a canvas of its own, at
    // the same place.
    engine::GameObject* copy = engine::Instantiate(canvas);
    ASSERT_NE(copy, nullptr);
    const auto hits = UiRaycaster::RaycastAll({10, 10});
    // One hit per canvas, from the image of its view; the content has no image and adds none. The
    // check is an ASSERT because front() on an empty vector is undefined.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits.front().gameObject->Parent(), copy) << "the later canvas of the same order is on top";

    auto* copiedScroll = copy->FindChild("View")->GetComponent<ScrollRect>();
    copiedScroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_EQ(copiedScroll->Content(), &RectTransform::Of(*copy->FindChild("View/Content")));
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);
    EXPECT_FLOAT_EQ(copiedScroll->VerticalNormalizedPosition(), 0.0f);
}

}  // namespace
}  // namespace tobrins::platform::ui
