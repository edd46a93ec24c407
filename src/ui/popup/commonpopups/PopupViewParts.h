#pragma once

#include <string>
#include <string_view>

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class Button;
class Image;
}  // namespace tobrins::platform::ui

// The small building and binding steps the common popups' templates share.
namespace tobrins::ui::popup::commonpopups::parts {

// A localised text under parent, showing the key, at the given height in the popup's content.
tobrins::common::UILocale& Text(platform::engine::GameObject& parent, const char* name, float y, float height,
                                std::string token = {});
// A button with a background and a localised label.
platform::ui::Button& LabelledButton(platform::engine::GameObject& parent, const char* name, float x, float y,
                                     std::string token);
// A plain picture under parent, of the given size at the given place in the popup's content.
platform::ui::Image& Picture(platform::engine::GameObject& parent, const char* name, float x, float y,
                             float width, float height);
// The component at the path under the object; none, logged with the view's name, when it is missing.
tobrins::common::UILocale* LocaleAt(platform::engine::GameObject& object, std::string_view path,
                                    std::string_view view);

}  // namespace tobrins::ui::popup::commonpopups::parts
