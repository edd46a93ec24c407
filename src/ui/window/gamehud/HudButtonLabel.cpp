/*
 * Builds a button's caption and fills it from a record. The behaviour sits on the holder and
 * reaches its parts by the paths "Root" and "Root/Text", so the names given in Build and those
 * looked up later must stay the same.
 */
#include "ui/window/gamehud/HudButtonLabel.h"

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::window::gamehud {

HudButtonLabel& HudButtonLabel::Build(platform::engine::GameObject& parent, const char* name) {
    // Room for two lines over the lower half of the button ("Opens at level 2" wraps there), its
    // bottom edge where a one-line label's was.
    platform::engine::GameObject& holder =
        common::parts::Child(parent, name, {0.0f, -26.0f}, {160.0f, 64.0f});
    // A node of its own between holder and text, so SetValue can hide the caption while the object
    // that carries this behaviour stays active.
    platform::engine::GameObject& root = common::parts::Child(holder, "Root", {0.0f, 0.0f}, {160.0f, 64.0f});
    platform::engine::GameObject& text = common::parts::Child(root, "Text", {0.0f, 0.0f}, {150.0f, 60.0f});
    auto& label = text.AddComponent<platform::ui::Text>();
    label.SetRaycastTarget(false);
    label.SetFontSize(24.0f);
    label.SetBestFit(platform::ui::Text::SizeRange{18.0f, 26.0f});
    label.SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    text.AddComponent<tobrins::common::UILocale>().Token = "SimpleText";
    return holder.AddComponent<HudButtonLabel>();
}

platform::engine::GameObject* HudButtonLabel::LabelRoot() const {
    return Owner().FindChild("Root");
}

tobrins::common::UILocale* HudButtonLabel::LabelText() const {
    platform::engine::GameObject* text = Owner().FindChild("Root/Text");
    return text != nullptr ? text->GetComponent<tobrins::common::UILocale>() : nullptr;
}

void HudButtonLabel::SetValue(const ViewData& value) {
    if (auto* root = LabelRoot()) {
        root->SetActive(value.IsVisible);
    }
    auto* text = LabelText();
    if (text == nullptr) {
        return;
    }
    // Key and parameters are kept independently: an empty token with new parameters refills the
    // current key, and a hidden caption still takes both.
    if (!value.LabelToken.empty()) {
        text->SetNewToken(value.LabelToken);
    }
    if (value.LabelParams.has_value()) {
        text->SetParams(*value.LabelParams);
    }
}

}  // namespace tobrins::ui::window::gamehud
