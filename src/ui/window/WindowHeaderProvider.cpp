/*
 * Builds a window's header as a small tree of child objects and later looks those parts up by name
 * to set the texts or hand out the close button. Build and the lookups are tied only by the child
 * names, so a renamed part has to change in both. No pointer to a part is kept between calls.
 */
#include "ui/window/WindowHeaderProvider.h"

#include <utility>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::window {

WindowHeaderProvider& WindowHeaderProvider::Build(platform::engine::GameObject& window) {
    platform::engine::GameObject& header =
        common::parts::Child(window, "Header", {0.0f, 560.0f}, {720.0f, 160.0f});
    for (const auto& [name, y] : {std::pair{"Name", 30.0f}, std::pair{"Description", -40.0f}}) {
        platform::engine::GameObject& text = common::parts::Child(header, name, {0.0f, y}, {560.0f, 56.0f});
        text.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
        text.AddComponent<tobrins::common::UILocale>();
    }
    platform::engine::GameObject& close =
        common::parts::Child(header, "CloseButton", {320.0f, 30.0f}, {64.0f, 64.0f});
    // The image is kept in a reference because the button needs it as its target graphic.
    auto& background = close.AddComponent<platform::ui::Image>();
    close.AddComponent<platform::ui::Button>().SetTargetGraphic(&background);
    return header.AddComponent<WindowHeaderProvider>();
}

// Null when the child is missing or carries no UILocale, and the setters then leave the header as
// it is.
tobrins::common::UILocale* WindowHeaderProvider::TextAt(const char* path) const {
    platform::engine::GameObject* text = Owner().FindChild(path);
    return text != nullptr ? text->GetComponent<tobrins::common::UILocale>() : nullptr;
}

platform::ui::Button* WindowHeaderProvider::CloseButton() const {
    platform::engine::GameObject* close = Owner().FindChild("CloseButton");
    return close != nullptr ? close->GetComponent<platform::ui::Button>() : nullptr;
}

// Returns the header itself even when nothing was set, so calls can be chained.
WindowHeaderProvider& WindowHeaderProvider::SetHeaderName(std::string token) {
    if (auto* text = TextAt("Name")) {
        text->SetNewToken(std::move(token));
    }
    return *this;
}

WindowHeaderProvider& WindowHeaderProvider::SetHeaderDescription(std::string token) {
    if (auto* text = TextAt("Description")) {
        text->SetNewToken(std::move(token));
    }
    return *this;
}

}  // namespace tobrins::ui::window
