#pragma once

#include <string_view>

#include "ui/popup/BasePopupProvider.h"

namespace tobrins::ui::popup::cardupgrade {

// The popup that raises a rare item.
//
// Declared here with what the HUD looks for; the popup comes with its feature.
class RareItemUpgradePopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "RareItemUpgradePopupProvider";
};

}  // namespace tobrins::ui::popup::cardupgrade
