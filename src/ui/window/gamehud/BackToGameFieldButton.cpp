/*
 * Builds an initially hidden picture button with a caption, and fills it from view data carrying
 * visibility, the click observer and the caption. Accessors find the parts by name and may return
 * null, in which case applying a value skips that part and still updates the rest.
 */
#include "ui/window/gamehud/BackToGameFieldButton.h"

#include "ui/common/ImageExtensions.h"
#include "ui/window/gamehud/HudButtonParts.h"

namespace tobrins::ui::window::gamehud {

BackToGameFieldButton& BackToGameFieldButton::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = hudparts::ButtonRoot(parent, name, {220.0f, 140.0f});
    hudparts::ImageNode(root, "Icon", {200.0f, 120.0f});
    HudButtonLabel::Build(root, "Label");
    // Puts the caption at the anchor point over the icon; the lookup has to use the name just
    // given to the label.
    if (auto* label = root.FindChild("Label")) {
        platform::ui::RectTransform::Of(*label).SetAnchoredPosition({0.0f, 0.0f});
    }
    // Inactive from the start, so nothing shows before the first SetValue passes on its IsVisible.
    root.SetActive(false);
    return root.AddComponent<BackToGameFieldButton>();
}

std::unique_ptr<platform::engine::Behaviour> BackToGameFieldButton::Clone() const {
    return std::unique_ptr<BackToGameFieldButton>(new BackToGameFieldButton(*this));
}

platform::ui::Image* BackToGameFieldButton::Icon() const {
    return hudparts::At<platform::ui::Image>(*this, "Icon");
}

HudButtonLabel* BackToGameFieldButton::Label() const {
    return hudparts::At<HudButtonLabel>(*this, "Label");
}

void BackToGameFieldButton::SetValue(const ViewData& value) {
    EnsureCreated();
    SetIsVisible(value.IsVisible);
    SetClicked(value.Clicked);
    if (auto* label = Label()) {
        label->SetValue(value.Label);
    }
    if (auto* icon = Icon()) {
        common::ImageExtensions::SetSpriteByName(*icon, IconSpriteName);
    }
}

}  // namespace tobrins::ui::window::gamehud
