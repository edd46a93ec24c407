/*
 * Builds the wheel button's node tree and fills it from a view data record. Label and Markers look
 * their parts up by the names that Build gives them, so the names must change together.
 */
#include "ui/window/gamehud/WheelHudButton.h"

#include "field/view/MarkersContainer.h"
#include "ui/window/gamehud/HudButtonParts.h"

namespace tobrins::ui::window::gamehud {

WheelHudButton& WheelHudButton::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = hudparts::ButtonRoot(parent, name);
    hudparts::ImageNode(root, "Unlocked");
    hudparts::ImageNode(root, "Locked");
    hudparts::Node(root, "Balloon", {10.0f, 10.0f}, {0.0f, 60.0f});
    HudButtonLabel::Build(root, "Label");
    field::view::MarkersContainer::Build(root, "Markers");
    auto& button = root.AddComponent<WheelHudButton>();
    // Starts locked, matching the default of IsUnlocked in the view data, until the first
    // SetValue.
    button.SetIsUnlocked(false);
    return button;
}

std::unique_ptr<platform::engine::Behaviour> WheelHudButton::Clone() const {
    // Copies this button instead of making a fresh one, so the copyable state of the base classes
    // goes along.
    return std::unique_ptr<WheelHudButton>(new WheelHudButton(*this));
}

HudButtonLabel* WheelHudButton::Label() const {
    return hudparts::At<HudButtonLabel>(*this, "Label");
}

field::view::MarkersContainer* WheelHudButton::Markers() const {
    return hudparts::At<field::view::MarkersContainer>(*this, "Markers");
}

void WheelHudButton::SetValue(const ViewData& value) {
    // Comes first, before any state or handler is set on the button.
    EnsureCreated();
    SetIsUnlocked(value.IsUnlocked);
    SetClicked(value.Clicked);
    SetLockClicked(value.LockClicked);
    // A tree without markers or label is accepted; the missing part is skipped and the rest still
    // applies.
    if (auto* markers = Markers()) {
        markers->SetValue(value.Marker);
    }
    if (auto* label = Label()) {
        label->SetValue(value.Label);
    }
}

}  // namespace tobrins::ui::window::gamehud
