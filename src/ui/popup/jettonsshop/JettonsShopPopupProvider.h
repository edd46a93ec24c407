#pragma once

#include <string_view>

#include "ui/popup/BasePopupProvider.h"

namespace tobrins::ui::popup::jettonsshop {

// The jettons shop popup.
//
// Declared here with what the HUD looks for; the popup comes with its feature.
class JettonsShopPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "JettonsShopPopupProvider";
};

}  // namespace tobrins::ui::popup::jettonsshop
