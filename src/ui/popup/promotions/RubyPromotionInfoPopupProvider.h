#pragma once

#include <string_view>

#include "ui/popup/promotions/InfoAnimationPopupProvider.h"

namespace tobrins::ui::popup::promotions {

// The illustrated help of the ruby pass's introduction: levels unlock free and premium rewards.
class RubyPromotionInfoPopupProvider final : public InfoAnimationPopupProvider {
public:
    static constexpr std::string_view ViewType = "RubyPromotionInfoPopupProvider";
    static constexpr std::string_view TemplateKey = "RubyPromotionInfoPopup";
    static void Build(platform::engine::GameObject& root);
};

}  // namespace tobrins::ui::popup::promotions
