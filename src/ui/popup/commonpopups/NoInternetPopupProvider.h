#pragma once

#include <string_view>

#include "ui/popup/BasePopupProvider.h"

namespace tobrins::ui::popup::commonpopups {

// Tells the player the game cannot reach the internet; its close button dismisses it.
class NoInternetPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "NoInternetPopupProvider";
    static constexpr std::string_view TemplateKey = "NoInternetPopup";
    static void Build(platform::engine::GameObject& root);
};

}  // namespace tobrins::ui::popup::commonpopups
