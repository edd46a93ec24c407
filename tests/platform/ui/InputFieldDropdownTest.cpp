/*
 * Checks text entry and choosing from a list, driven by taps and by direct calls. A tap on a field
 * gives it focus, typed text is accepted while it has focus, and a tap elsewhere or a line break
 * ends the edit. A dropdown keeps an option index, or -1 for none, and its open list consists of
 * objects that the raycaster can hit. Change events are collected in vectors, so the tests see the
 * number and order of events as well as the final value.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiRaycaster.h"
#include "platform/ui/UiTestSupport.h"

namespace tobrins::platform::ui {
namespace {

class InputFieldDropdownTest : public testing::UiTest {
protected:
    // Press and release at the same point, which the event system turns into a click.
    void Tap(Vector2 point) {
        events.PointerDown(point);
        events.PointerUp(point);
    }
};

TEST_F(InputFieldDropdownTest, TypingFillsTheFieldUpToItsCharacterLimit) {
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& object = MakeImage(canvas, "Name", At(0, 0, 300, 50));
    auto& field = object.AddComponent<InputField>();
    auto& shown = MakeRect(object, "Text", Stretch()).AddComponent<Text>();
    engine::GameObject& placeholder = MakeRect(object, "Placeholder", Stretch());
    field.SetTextComponent(&shown);
    field.SetPlaceholder(&placeholder);
    field.SetCharacterLimit(5);
    std::vector<std::string> changes;
    field.OnValueChanged().Subscribe([&changes](const std::string& text) { changes.push_back(text); });

    // Dropped because the field has no focus yet; the list of changes below therefore starts with
    // "Zoë".
    field.ProcessTextInput("ignored while not focused");
    Tap({10, 10});
    ASSERT_TRUE(field.IsFocused());
    // The limit counts characters and not bytes: "Zoë" is 3 characters in 4 bytes, so of the 5
    // allowed there is room for "Ü" and "n".
    field.ProcessTextInput("Zoë");
    field.ProcessTextInput("Ünal");  // only two more characters fit
    EXPECT_EQ(field.GetText(), "ZoëÜn");
    field.ProcessBackspace();
    EXPECT_EQ(field.GetText(), "ZoëÜ");
    EXPECT_EQ(shown.GetText(), "ZoëÜ");
    EXPECT_FALSE(placeholder.ActiveSelf());
    // One entry for each accepted change, holding the whole text and not just the typed part.
    EXPECT_EQ(changes, (std::vector<std::string>{"Zoë", "ZoëÜn", "ZoëÜ"}));

    // A lower limit also applies to text already in the field: the 4 characters are cut to 2.
    field.SetCharacterLimit(2);
    EXPECT_EQ(field.GetText(), "Zo");
    field.SetText("");
    EXPECT_TRUE(placeholder.ActiveSelf());
}

TEST_F(InputFieldDropdownTest, PressingElsewhereOrSubmittingEndsTheEdit) {
    engine::GameObject& canvas = MakeCanvas();
    auto& field = MakeImage(canvas, "Email", At(0, 0, 300, 50)).AddComponent<InputField>();
    std::vector<std::string> ended;
    std::vector<std::string> deselected;
    field.OnEndEdit().Subscribe([&ended](const std::string& text) { ended.push_back(text); });
    field.OnDeselected().Subscribe([&deselected](const std::string& text) { deselected.push_back(text); });

    Tap({10, 10});
    field.ProcessTextInput("a@b");
    // Nothing is at this point. The press takes the focus away, and both the end of the edit and
    // the deselection are reported once with the final text.
    Tap({900, 900});
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"a@b"}));
    EXPECT_EQ(deselected, (std::vector<std::string>{"a@b"}));

    Tap({10, 10});
    // The text from the first edit is kept and typing appends to it. The line break submits, and
    // what follows it in the same input is dropped.
    field.ProcessTextInput(".cd\nignored");
    EXPECT_EQ(field.GetText(), "a@b.cd");
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"a@b", "a@b.cd"}));

    // Activating a read-only field does not open it to typing, so the text stays as it was.
    field.SetReadOnly(true);
    field.ActivateInputField();
    field.ProcessTextInput("x");
    EXPECT_EQ(field.GetText(), "a@b.cd");
}

TEST_F(InputFieldDropdownTest, DropdownValueIsAnOptionIndexOrNone) {
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& object = MakeImage(canvas, "Theme", At(0, 500, 300, 50));
    auto& dropdown = object.AddComponent<Dropdown>();
    auto& caption = MakeRect(object, "Caption", Stretch()).AddComponent<Text>();
    engine::GameObject& placeholder = MakeRect(object, "Placeholder", Stretch());
    dropdown.SetCaptionText(&caption);
    dropdown.SetPlaceholder(&placeholder);
    std::vector<int> values;
    dropdown.OnValueChanged().Subscribe([&values](int value) { values.push_back(value); });

    // Adding options to an empty dropdown shows option 0 without reporting a change, which is why
    // the collected values start with -1.
    dropdown.AddOptions(std::vector<std::string>{"Payments", "Bugs", "Other"});
    EXPECT_EQ(caption.GetText(), "Payments");
    dropdown.SetValue(-1);
    EXPECT_EQ(caption.GetText(), "");
    EXPECT_TRUE(placeholder.ActiveSelf());
    // Too large an index goes to the last option, here 2; further down, -5 goes to -1, meaning
    // none.
    dropdown.SetValue(7);
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_FALSE(placeholder.ActiveSelf());
    dropdown.SetValue(-5);
    EXPECT_EQ(values, (std::vector<int>{-1, 2, -1}));

    // Clearing leaves no option to point at, so the value must be -1. It already was, and no
    // fourth event is sent.
    dropdown.ClearOptions();
    EXPECT_EQ(dropdown.Value(), -1);
    EXPECT_EQ(values.size(), 3u);
}

TEST_F(InputFieldDropdownTest, DropdownListOpensOverEverythingAndAClickChooses) {
    engine::GameObject& canvas = MakeCanvas();
    engine::GameObject& object = MakeImage(canvas, "Theme", At(0, 500, 300, 50));
    auto& dropdown = object.AddComponent<Dropdown>();
    dropdown.AddOptions(std::vector<std::string>{"Payments", "Bugs", "Other"});
    // Starts from no choice, so that the 1 at the end can come from the tap alone.
    dropdown.SetValue(-1);
    // Covers the dropdown and the area its list opens into, and comes later in the canvas. The
    // list must still be hit before it.
    MakeImage(canvas, "Sibling drawn later", At(0, 0, 300, 600));

    dropdown.Show();
    ASSERT_TRUE(dropdown.IsExpanded());
    // Items hang below the dropdown, one dropdown height each: "Bugs" spans y 400..450.
    const auto hits = UiRaycaster::RaycastAll({150, 425});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front().gameObject->Name(), "Item 1: Bugs");
    EXPECT_NE(hits.front().gameObject->GetComponent<Toggle>(), nullptr);

    Tap({150, 425});
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_FALSE(dropdown.IsExpanded());
    // The list counts as closed at once, but a frame is run before checking that its items no
    // longer catch the pointer.
    RunFrames(1);
    EXPECT_EQ(UiRaycaster::RaycastAll({150, 425}).front().gameObject->Name(), "Sibling drawn later");

    // A click outside the list only closes it.
    dropdown.Show();
    // This point lies outside the list and the sibling. The value chosen before must survive the
    // closing.
    Tap({900, 1500});
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 1);
}

}  // namespace
}  // namespace tobrins::platform::ui
