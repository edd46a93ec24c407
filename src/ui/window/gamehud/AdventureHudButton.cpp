/*
 * Assembles the adventure button's child nodes and lays its own icon and glow over what the simple
 * sidebar button does with the same view data. No pointer to a part is kept: accessors look parts
 * up by name, so the strings used for building and for lookup must stay the same.
 */
#include "ui/window/gamehud/AdventureHudButton.h"

#include "ui/window/gamehud/HudButtonParts.h"

namespace tobrins::ui::window::gamehud {

AdventureHudButton& AdventureHudButton::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = hudparts::ButtonRoot(parent, name);
    hudparts::ImageNode(root, "Icon");
    hudparts::Node(root, "Effect").SetActive(false);
    BuildParts(root);
    return root.AddComponent<AdventureHudButton>();
}

std::unique_ptr<platform::engine::Behaviour> AdventureHudButton::Clone() const {
    return std::unique_ptr<AdventureHudButton>(new AdventureHudButton(*this));
}

platform::engine::GameObject* AdventureHudButton::EffectRoot() const {
    return Owner().FindChild("Effect");
}

platform::ui::Image* AdventureHudButton::Icon() const {
    return hudparts::At<platform::ui::Image>(*this, "Icon");
}

void AdventureHudButton::SetValue(const ViewData& value) {
    SidebarButtonSimple::SetValue(value);
    if (auto* icon = Icon()) {
        common::ImageExtensions::SetSpriteByName(*icon, IconSpriteName);
    }
    // The marker is optional, so has_value is tested before the dereference; an absent marker
    // turns the glow off just as a hidden one does.
    if (auto* effect = EffectRoot()) {
        effect->SetActive(value.Marker.has_value() && value.Marker->IsVisible);
    }
}

}  // namespace tobrins::ui::window::gamehud
