#pragma once

#include <memory>
#include <string>
#include <unordered_set>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/Vector2.h"

// The small building and showing steps the field's overlay views share.
namespace tobrins::field::view::parts {

// A child of the given size at the given anchored position.
inline platform::engine::GameObject& Part(platform::engine::GameObject& parent, const char* name,
                                          platform::ui::Vector2 position, platform::ui::Vector2 size) {
    platform::engine::GameObject& child = parent.CreateChild(name);
    auto& rect = platform::ui::RectTransform::Of(child);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return child;
}

// A localised text label showing the given token, as large as its small box on the overlay holds
// it, centred.
inline void Label(platform::engine::GameObject& object, const char* token) {
    auto& text = object.AddComponent<platform::ui::Text>();
    text.SetBestFit(platform::ui::Text::SizeRange{10.0f, 28.0f});
    text.SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    object.AddComponent<common::UILocale>().Token = token;
}

// The field must hear every press that no window or popup takes: an overlay's pictures and texts
// let presses through to the entities below, only its buttons catch them.
inline void PassPresses(platform::engine::GameObject& root) {
    std::unordered_set<const platform::ui::Graphic*> pressed;
    for (const auto* selectable : root.GetComponentsInChildren<platform::ui::Selectable>(true)) {
        pressed.insert(selectable->TargetGraphic());
    }
    for (auto* graphic : root.GetComponentsInChildren<platform::ui::Graphic>(true)) {
        if (!pressed.contains(graphic) &&
            graphic->Owner().GetComponent<platform::ui::Selectable>() == nullptr) {
            graphic->SetRaycastTarget(false);
        }
    }
}

// Shows or hides the object; a gone or destroyed one is left alone.
inline void Show(const std::weak_ptr<platform::engine::GameObject>& object, bool isShown) {
    if (const auto shown = object.lock(); shown != nullptr && !shown->IsDestroyed()) {
        shown->SetActive(isShown);
    }
}

}  // namespace tobrins::field::view::parts
