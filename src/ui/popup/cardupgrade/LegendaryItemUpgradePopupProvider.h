#pragma once

#include <string_view>

#include "ui/popup/cardupgrade/ItemUpgradePopupProvider.h"

namespace tobrins::ui::popup::cardupgrade {

// The popup that raises a legendary item; it has the item popup's parts only.
class LegendaryItemUpgradePopupProvider : public ItemUpgradePopupProvider {
public:
    static constexpr std::string_view ViewType = "LegendaryItemUpgradePopupProvider";
    static constexpr std::string_view TemplateKey = "LegendaryItemUpgradePopup";

    static void Build(platform::engine::GameObject& root);
};

}  // namespace tobrins::ui::popup::cardupgrade
