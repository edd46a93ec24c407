/*
 * Creates locale texts and reaches parts again by their path under an owner. LocaleText makes a
 * child that LocaleAt can later find by the same name. LocaleAt and SetActiveAt both tolerate a
 * missing part, the first by returning null, the second by doing nothing.
 */
#pragma once

#include <string_view>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/Vector2.h"
#include "ui/common/WidgetParts.h"

// The parts the event windows, their sections and their rows share in their default templates, and
// how they reach them by path.
namespace tobrins::ui::window::events::ratingparts {

inline tobrins::common::UILocale& LocaleText(platform::engine::GameObject& parent, const char* name,
                                             std::string_view token, platform::ui::Vector2 position,
                                             platform::ui::Vector2 size) {
    platform::engine::GameObject& text = common::parts::Child(parent, name, position, size);
    // The label takes no raycasts, so it doesn't catch pointer input meant for what lies beneath
    // it.
    text.AddComponent<platform::ui::Text>().SetRaycastTarget(false);
    auto& locale = text.AddComponent<tobrins::common::UILocale>();
    locale.Token = std::string(token);
    return locale;
}

// The path may lead through several levels, as in "AmountContainer/AmountText". The owner is
// const, yet the component returned can be changed.
inline tobrins::common::UILocale* LocaleAt(const platform::engine::GameObject& owner, std::string_view path) {
    const platform::engine::GameObject* text = owner.FindChild(path);
    return text != nullptr ? text->GetComponent<tobrins::common::UILocale>() : nullptr;
}

inline void SetActiveAt(platform::engine::GameObject& owner, std::string_view path, bool active) {
    if (platform::engine::GameObject* child = owner.FindChild(path)) {
        child->SetActive(active);
    }
}

}  // namespace tobrins::ui::window::events::ratingparts
