#pragma once

#include <string_view>

#include "ui/popup/BasePopupProvider.h"

namespace tobrins::ui::popup::piggybank {

// The piggy bank's popup.
//
// Declared here with what the HUD looks for; the popup comes with its feature.
class PiggyBankPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "PiggyBankPopupProvider";
};

}  // namespace tobrins::ui::popup::piggybank
