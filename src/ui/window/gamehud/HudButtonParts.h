#pragma once

#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/common/WidgetParts.h"

// How the HUD's views make their default parts and find them again by path under the view's own
// object. A part the template leaves out is not there, and the view skips it.
namespace tobrins::ui::window::gamehud::hudparts {

// A clickable button object: a background image that takes the clicks.
inline platform::engine::GameObject& ButtonRoot(platform::engine::GameObject& parent, const char* name,
                                                platform::ui::Vector2 size = {120.0f, 120.0f}) {
    platform::engine::GameObject& root = common::parts::Child(parent, name, {0.0f, 0.0f}, size);
    auto& background = root.AddComponent<platform::ui::Image>();
    root.AddComponent<platform::ui::Button>().SetTargetGraphic(&background);
    return root;
}

inline platform::engine::GameObject& Node(platform::engine::GameObject& parent, const char* name,
                                          platform::ui::Vector2 size = {120.0f, 120.0f},
                                          platform::ui::Vector2 position = {0.0f, 0.0f}) {
    return common::parts::Child(parent, name, position, size);
}

inline platform::ui::Image& ImageNode(platform::engine::GameObject& parent, const char* name,
                                      platform::ui::Vector2 size = {96.0f, 96.0f}) {
    auto& image = Node(parent, name, size).AddComponent<platform::ui::Image>();
    image.SetRaycastTarget(false);
    return image;
}

template <typename T>
T* At(const platform::engine::Behaviour& view, std::string_view path) {
    platform::engine::GameObject* child = view.Owner().FindChild(path);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}

inline void Show(const platform::engine::Behaviour& view, std::string_view path, bool active) {
    if (platform::engine::GameObject* child = view.Owner().FindChild(path)) {
        child->SetActive(active);
    }
}

}  // namespace tobrins::ui::window::gamehud::hudparts
