#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/popup/shop/BuyItemPopupProvider.h"

namespace tobrins::ui::popup::shop {

// The buy popup of a time potion: its portrait and name, and the free uses left instead of the
// price while there are any.
//
//   Content (besides the base's parts)
//     Portrait, Name
//     Free             the free section, with RemainingUses
class BuyTimePotionPopupProvider : public BuyItemPopupProvider {
public:
    static constexpr std::string_view ViewType = "BuyTimePotionPopupProvider";
    static constexpr std::string_view TemplateKey = "BuyTimePotionPopup";

    struct SpecificViewData {
        BuyItemPopupProvider::Portrait Portrait;
        bool IsFree = false;
        std::int32_t RemainingUses = 0;
        std::string NameToken;
    };

    static void Build(platform::engine::GameObject& root);
    void SetSpecificValue(const SpecificViewData& data);
};

}  // namespace tobrins::ui::popup::shop
