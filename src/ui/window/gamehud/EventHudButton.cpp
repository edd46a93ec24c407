/*
 * Builds the event button locked and applies its view state in one pass. Label, icon, selection
 * and marker each have their own child object, looked up by name or path, and one that's absent is
 * skipped. The last step gives the emitter its target and needs the selection lookup made earlier
 * in the same call.
 */
#include "ui/window/gamehud/EventHudButton.h"

#include "ui/common/ImageExtensions.h"
#include "ui/common/ProxyTarget.h"
#include "ui/window/gamehud/HudButtonParts.h"

namespace tobrins::ui::window::gamehud {

EventHudButton& EventHudButton::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = hudparts::ButtonRoot(parent, name, {140.0f, 140.0f});
    hudparts::ImageNode(root, "SelectedBackground", {140.0f, 140.0f}).Owner().SetActive(false);
    // The event's own icon is the unlocked face: a locked button shows its lock alone.
    platform::engine::GameObject& unlocked = hudparts::Node(root, "Unlocked", {140.0f, 140.0f});
    hudparts::ImageNode(root, "Locked");
    hudparts::Node(root, "Balloon", {10.0f, 10.0f}, {0.0f, 70.0f});
    // The icon sits under "Unlocked" and not directly under the root: Icon() asks for
    // "Unlocked/Icon" and wouldn't find it elsewhere.
    hudparts::ImageNode(unlocked, "Icon", {96.0f, 96.0f});
    HudButtonLabel::Build(root, "Label");
    field::view::Marker::Build(root, "Marker");
    if (auto* marker = root.FindChild("Marker")) {
        platform::ui::RectTransform::Of(*marker).SetAnchoredPosition({50.0f, 50.0f});
        marker->SetActive(false);
    }
    auto& button = root.AddComponent<EventHudButton>();
    // Set once the children exist; it agrees with the default of IsUnlocked in the view data.
    button.SetIsUnlocked(false);
    return button;
}

std::unique_ptr<platform::engine::Behaviour> EventHudButton::Clone() const {
    return std::unique_ptr<EventHudButton>(new EventHudButton(*this));
}

platform::ui::Image* EventHudButton::Icon() const {
    return hudparts::At<platform::ui::Image>(*this, "Unlocked/Icon");
}

HudButtonLabel* EventHudButton::Label() const {
    return hudparts::At<HudButtonLabel>(*this, "Label");
}

platform::engine::GameObject* EventHudButton::SelectedBackground() const {
    return Owner().FindChild("SelectedBackground");
}

field::view::Marker* EventHudButton::Marker() const {
    return hudparts::At<field::view::Marker>(*this, "Marker");
}

void EventHudButton::SetValue(const ViewData& value) {
    EnsureCreated();
    if (auto* label = Label()) {
        label->SetValue(value.Label);
    }
    SetClicked(value.Clicked);
    SetLockClicked(value.LockClicked);
    SetIsUnlocked(value.IsUnlocked);
    if (auto* icon = Icon()) {
        common::ImageExtensions::SetSpriteByName(*icon, value.IconSpriteName);
    }
    auto* selected = SelectedBackground();
    if (selected != nullptr) {
        selected->SetActive(value.IsSelected);
    }
    if (auto* marker = Marker()) {
        marker->SetValue(value.Marker);
    }
    // The emitter may be null. Its target is the selected background even while that is switched
    // off, and the button's own object if there is no background.
    if (value.Emitter != nullptr) {
        value.Emitter->SetEmitterTargetTransform(selected != nullptr ? selected : &Owner());
    }
}

}  // namespace tobrins::ui::window::gamehud
