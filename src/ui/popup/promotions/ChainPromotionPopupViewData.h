#pragma once

#include <string>
#include <vector>

#include "promotions/PromotionChainContentConfig.h"

namespace tobrins::ui::popup::promotions {

// One reward of a chain link as its view shows it.
struct RewardElementViewData {
    bool IsChest = false;
    // Sprite name; empty when the reward type has none.
    std::string Icon;
    // Sprite name of a specific card's picture; empty otherwise.
    std::string CardIconKey;
    std::string AmountText;
    // The number of time potions of a slot reward; empty otherwise.
    std::string TimePotionSlotsAmount;

    friend bool operator==(const RewardElementViewData&, const RewardElementViewData&) = default;
};

// One link panel of the chain popup.
struct ChainPromotionReardPanelViewData {
    tobrins::promotions::ChainContentItemPriceType type =
        tobrins::promotions::ChainContentItemPriceType::Free;
    // The store price of a real-money link; the locale key of a free or an ad link.
    std::string PriceText;
    // Every link but the current one.
    bool IsLocked = true;
    std::vector<RewardElementViewData> RewardElementsData;

    friend bool operator==(const ChainPromotionReardPanelViewData&,
                           const ChainPromotionReardPanelViewData&) = default;
};

}  // namespace tobrins::ui::popup::promotions
