#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/RectTransform.h"

// How the shared widgets find their parts: by path under the widget's own object, at the first
// call that needs them (a widget is often filled while its popup is still hidden, before its
// Awake). A part its template leaves out is simply not there: the widget skips what it would have
// done with it.
namespace tobrins::ui::common::parts {

template <typename T>
platform::ui::ComponentRef<T> ComponentAt(platform::engine::GameObject& owner, std::string_view path) {
    platform::engine::GameObject* child = owner.FindChild(path);
    return platform::ui::ComponentRef<T>(child != nullptr ? child->GetComponent<T>() : nullptr);
}

inline std::weak_ptr<platform::engine::GameObject> ObjectAt(platform::engine::GameObject& owner,
                                                            std::string_view path) {
    platform::engine::GameObject* child = owner.FindChild(path);
    return child != nullptr ? child->Weak() : std::weak_ptr<platform::engine::GameObject>{};
}

inline void SetActive(const std::weak_ptr<platform::engine::GameObject>& object, bool active) {
    if (const auto held = object.lock(); held != nullptr && !held->IsDestroyed()) {
        held->SetActive(active);
    }
}

// A child laid out in its parent's rectangle, for the widgets' default templates.
inline platform::engine::GameObject& Child(platform::engine::GameObject& parent, const char* name,
                                           platform::ui::Vector2 position, platform::ui::Vector2 size) {
    platform::engine::GameObject& child = parent.CreateChild(name);
    auto& rect = platform::ui::RectTransform::Of(child);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return child;
}

// The same, placed from an anchor point of its parent (its edges: (0.5, 0) the middle of the
// bottom, (1, 0.5) the middle of the right side), so that it keeps to that edge on a screen of any
// height.
inline platform::engine::GameObject& ChildAt(platform::engine::GameObject& parent, const char* name,
                                             platform::ui::Vector2 anchor, platform::ui::Vector2 position,
                                             platform::ui::Vector2 size) {
    platform::engine::GameObject& child = parent.CreateChild(name);
    auto& rect = platform::ui::RectTransform::Of(child);
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return child;
}

}  // namespace tobrins::ui::common::parts
