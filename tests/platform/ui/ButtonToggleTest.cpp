/*
 * Checks buttons and toggles by sending pointer events to a small canvas and counting what the
 * widgets announce. Tests build their own objects, subscribe to clicks or value changes, then tap
 * points chosen to fall inside known rectangles. Buttons are checked for the states and parent
 * groups that block them, toggles for the events they send and for the rules of a ToggleGroup,
 * including one that is destroyed before its toggle.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiTestSupport.h"

namespace tobrins::platform::ui {
namespace {

class ButtonToggleTest : public testing::UiTest {
protected:
    // Down and up at the same point, with no movement between them that could become a drag.
    void Tap(Vector2 point) {
        events.PointerDown(point);
        events.PointerUp(point);
    }
};

TEST_F(ButtonToggleTest, ButtonClicksOnlyWhileUsable) {
    struct Case {
        std::string name;
        std::function<void(Button& button, engine::GameObject& window)> change;
    };
    // One case each for the button's own flag, a group above it and the disabled component.
    const std::vector<Case> blocked = {
        {"not interactable", [](Button& button, engine::GameObject&) { button.SetInteractable(false); }},
        {"window group not interactable",
         [](Button&, engine::GameObject& window) {
             window.AddComponent<CanvasGroup>().SetInteractable(false);
         }},
        {"button disabled", [](Button& button, engine::GameObject&) { button.SetEnabled(false); }},
    };
    for (const auto& item : blocked) {
        SCOPED_TRACE(item.name);
        // A new scene manager for each case, so that no button from the round before can take the
        // taps.
        scenes = std::make_unique<engine::SceneManager>();
        engine::GameObject& canvas = MakeCanvas();
        engine::GameObject& window = MakeRect(canvas, "Window", At(0, 0, 500, 500));
        auto& button = MakeImage(window, "Button", At(0, 0, 100, 100)).AddComponent<Button>();
        int clicks = 0;
        button.OnClick().Subscribe([&clicks] { ++clicks; });

        Tap({50, 50});
        EXPECT_TRUE(button.Press());
        // The tap and Press count one click each. This shows that the button worked before the
        // change, so the refusals below are due to the change alone.
        ASSERT_EQ(clicks, 2);

        item.change(button, window);
        Tap({50, 50});
        EXPECT_FALSE(button.Press());
        EXPECT_EQ(clicks, 2);
        EXPECT_FALSE(button.IsInteractable());
    }
}

TEST_F(ButtonToggleTest, AGroupThatIgnoresItsParentsAllowsItsButtons) {
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& window = MakeRect(canvas, "Window", At(0, 0, 500, 500));
    window.AddComponent<CanvasGroup>().SetInteractable(false);
    engine::GameObject& panel = MakeRect(window, "Panel", At(0, 0, 500, 500));
    // The window's group still says no, but the panel cuts the button off from it.
    panel.AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
    auto& button = MakeImage(panel, "Button", At(0, 0, 100, 100)).AddComponent<Button>();
    EXPECT_TRUE(button.IsInteractable());
}

TEST_F(ButtonToggleTest, PressingAButtonDoesNotClickWhenAnotherButtonIsReleasedOn) {
    engine::GameObject& canvas = MakeCanvas();
    auto& left = MakeImage(canvas, "Left", At(0, 0, 100, 100)).AddComponent<Button>();
    auto& right = MakeImage(canvas, "Right", At(105, 0, 100, 100)).AddComponent<Button>();
    int clicks = 0;
    left.OnClick().Subscribe([&clicks] { ++clicks; });
    right.OnClick().Subscribe([&clicks] { ++clicks; });
    events.SetDragThreshold(1000);  // a long move, but no drag

    events.PointerDown({50, 50});
    EXPECT_TRUE(left.IsPressed());
    // x=150 lies inside Right, which spans 105 to 205. Both buttons share one counter, so zero
    // means that neither was clicked.
    events.PointerUp({150, 50});
    EXPECT_FALSE(left.IsPressed());
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonToggleTest, ToggleFlipsOnClickAndShowsItsCheckMark) {
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& object = MakeImage(canvas, "Toggle", At(0, 0, 100, 100));
    auto& checkmark = *MakeImage(object, "Checkmark", At(0, 0, 20, 20)).GetComponent<Image>();
    auto& toggle = object.AddComponent<Toggle>();
    toggle.SetGraphic(&checkmark);
    std::vector<bool> values;
    toggle.OnValueChanged().Subscribe([&values](bool on) { values.push_back(on); });
    EXPECT_FALSE(checkmark.Enabled());

    // The point is outside the 20 by 20 check mark, so the tap lands on the toggle's own image.
    Tap({50, 50});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(checkmark.Enabled());
    // The first call turns the toggle off silently; the second changes nothing and so has nothing
    // to announce. Only the tap's true is recorded.
    toggle.SetIsOnWithoutNotify(false);
    toggle.SetIsOn(false);
    EXPECT_EQ(values, (std::vector<bool>{true}));
}

TEST_F(ButtonToggleTest, AGroupKeepsOneToggleOn) {
    engine::GameObject& canvas = MakeCanvas();
    auto& group = canvas.AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        auto& toggle =
            MakeImage(canvas, "Tab" + std::to_string(i), At(100.0f * i, 0, 100, 100)).AddComponent<Toggle>();
        toggle.SetGroup(&group);
        // The index is captured by value, because the loop variable is gone by the time the
        // handler runs.
        toggle.OnValueChanged().Subscribe(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&toggle);
    }
    toggles[0]->SetIsOn(true);
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));
    // The others are turned off before the new one announces itself.
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "2+"}));

    Tap({250, 50});  // clicking the one that is on cannot leave the group empty
    EXPECT_TRUE(toggles[2]->IsOn());

    group.SetAllowSwitchOff(true);
    // The same tap as before, at Tab2, which spans 200 to 300, now turns it off because the group
    // allows it.
    Tap({250, 50});
    EXPECT_FALSE(group.AnyTogglesOn());

    group.SetAllowSwitchOff(false);
    toggles[1]->SetIsOn(true);
    // An explicit call for the whole group gets past the rule that stops a tap from emptying it.
    group.SetAllTogglesOff();
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(ButtonToggleTest, ATogglesGroupMayGoFirst) {
    engine::GameObject& canvas = MakeCanvas();
    auto& toggle = MakeImage(canvas, "Toggle", At(0, 0, 100, 100)).AddComponent<Toggle>();
    {
        engine::GameObject& holder = MakeRect(canvas, "Holder");
        toggle.SetGroup(&holder.AddComponent<ToggleGroup>());
        engine::Destroy(holder);
    }
    // The frame lets the destruction of the holder take effect before the toggle is asked for its
    // group.
    RunFrames(1);
    EXPECT_EQ(toggle.Group(), nullptr);
    // Without a group the toggle goes on and off by itself, and no longer reaches for the
    // destroyed one.
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    EXPECT_FALSE(toggle.IsOn());
}

}  // namespace
}  // namespace tobrins::platform::ui
