#pragma once

#include <string_view>

#include "ui/popup/promotions/InfoAnimationPopupProvider.h"

namespace tobrins::ui::popup::promotions {

// The illustrated help of the live event's jettons: earned on the field, spent in the event's shop.
class EventJettonsHelpPopupProvider final : public InfoAnimationPopupProvider {
public:
    static constexpr std::string_view ViewType = "EventJettonsHelpPopupProvider";
    static constexpr std::string_view TemplateKey = "EventJettonsHelpPopup";
    static void Build(platform::engine::GameObject& root);
};

}  // namespace tobrins::ui::popup::promotions
