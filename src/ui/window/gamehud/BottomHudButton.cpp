/*
 * Creates a lockable tab with locked and unlocked pictures, a selection background and a badge,
 * then applies view data to them. Each new value sets the click observers, lock state, badge and
 * selection together, and can also point a shared fly-to target at this button. The parts are
 * found by name, so building and lookup have to agree on the strings.
 */
#include "ui/window/gamehud/BottomHudButton.h"

#include "ui/common/ProxyTarget.h"
#include "ui/window/gamehud/HudButtonParts.h"

namespace tobrins::ui::window::gamehud {

BottomHudButton& BottomHudButton::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = hudparts::ButtonRoot(parent, name, {140.0f, 140.0f});
    hudparts::ImageNode(root, "SelectedBackground", {140.0f, 140.0f}).Owner().SetActive(false);
    hudparts::ImageNode(root, "Unlocked");
    hudparts::ImageNode(root, "Locked");
    hudparts::Node(root, "Balloon", {10.0f, 10.0f}, {0.0f, 70.0f});
    field::view::Marker::Build(root, "Marker");
    if (auto* marker = root.FindChild("Marker")) {
        platform::ui::RectTransform::Of(*marker).SetAnchoredPosition({50.0f, 50.0f});
        marker->SetActive(false);
    }
    auto& button = root.AddComponent<BottomHudButton>();
    // Done once the component exists, because the lock state is set through it; a new button
    // counts as locked until its first value.
    button.SetIsUnlocked(false);
    return button;
}

std::unique_ptr<platform::engine::Behaviour> BottomHudButton::Clone() const {
    return std::unique_ptr<BottomHudButton>(new BottomHudButton(*this));
}

platform::engine::GameObject* BottomHudButton::SelectedBackground() const {
    return Owner().FindChild("SelectedBackground");
}

field::view::Marker* BottomHudButton::Marker() const {
    return hudparts::At<field::view::Marker>(*this, "Marker");
}

void BottomHudButton::SetValue(const ViewData& value) {
    EnsureCreated();
    SetClicked(value.Clicked);
    SetLockClicked(value.LockClicked);
    SetIsUnlocked(value.IsUnlocked);
    if (auto* marker = Marker()) {
        marker->SetValue(value.Marker);
    }
    auto* selected = SelectedBackground();
    if (selected != nullptr) {
        selected->SetActive(value.IsSelected);
    }
    // Rewards flying to this button's feature land on it.
    if (value.Emitter != nullptr) {
        // Only the presence of the selection background is checked, so it is the target even while
        // inactive; without it the button's own object is used.
        value.Emitter->SetEmitterTargetTransform(selected != nullptr ? selected : &Owner());
    }
}

}  // namespace tobrins::ui::window::gamehud
