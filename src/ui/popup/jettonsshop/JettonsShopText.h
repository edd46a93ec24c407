#pragma once

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

namespace tobrins::ui::popup::jettonsshop {

// A localised text on the object: its text component, centred, and the locale binding over it.
inline tobrins::common::UILocale& JettonsShopText(platform::engine::GameObject& object) {
    auto& text = object.AddComponent<platform::ui::Text>();
    text.SetRaycastTarget(false);
    text.SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    return object.AddComponent<tobrins::common::UILocale>();
}

}  // namespace tobrins::ui::popup::jettonsshop
