#pragma once

#include <memory>
#include <string>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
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

// A localised text label showing the given token.
inline void Label(platform::engine::GameObject& object, const char* token) {
    object.AddComponent<platform::ui::Text>();
    object.AddComponent<common::UILocale>().Token = token;
}

// Shows or hides the object; a gone or destroyed one is left alone.
inline void Show(const std::weak_ptr<platform::engine::GameObject>& object, bool isShown) {
    if (const auto shown = object.lock(); shown != nullptr && !shown->IsDestroyed()) {
        shown->SetActive(isShown);
    }
}

}  // namespace tobrins::field::view::parts
