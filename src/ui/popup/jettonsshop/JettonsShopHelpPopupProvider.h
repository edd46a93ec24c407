#pragma once

#include <string_view>

#include "ui/popup/commonpopups/AnimatedHelpPopupProvider.h"

namespace tobrins::ui::popup::jettonsshop {

// How the jettons shop works, as three pictures that pop in one after another with arrows between:
// jettons buy a slot, the jettons spent fill the bonus bar, the full bar pays a chest.
class JettonsShopHelpPopupProvider final : public commonpopups::AnimatedHelpPopupProvider {
public:
    static constexpr std::string_view ViewType = "JettonsShopHelpPopupProvider";
    static constexpr std::string_view TemplateKey = "JettonsShopHelpPopup";
    static void Build(platform::engine::GameObject& root);
};

}  // namespace tobrins::ui::popup::jettonsshop
