#pragma once

#include <string>
#include <vector>

namespace tobrins::ui::popup::promotions {

// One reward of a content as the multi-content popup shows it.
struct MultiContentPromotionRewardElementViewData {
    // A sprite name.
    std::string Icon;
    // "x" and the amount in the short form.
    std::string Amount;
    // The time a time potion speeds up; empty for the other rewards.
    std::string TimePotionInfoText;

    friend bool operator==(const MultiContentPromotionRewardElementViewData&,
                           const MultiContentPromotionRewardElementViewData&) = default;
};

// One content: its rewards, its store price and whether it was bought.
struct MultiContentPromotionPanelViewData {
    std::string ContentId;
    std::vector<MultiContentPromotionRewardElementViewData> RewardElementViewDataList;
    // The store's price text of the content's offer.
    std::string PriceText;
    bool IsPurchased = false;

    friend bool operator==(const MultiContentPromotionPanelViewData&,
                           const MultiContentPromotionPanelViewData&) = default;
};

// The whole multi-content popup.
struct MultiContentPromotionViewData {
    // Locale keys.
    std::string TitleText;
    std::string DescriptionText;
    std::vector<MultiContentPromotionPanelViewData> RewardPanels;

    friend bool operator==(const MultiContentPromotionViewData&,
                           const MultiContentPromotionViewData&) = default;
};

}  // namespace tobrins::ui::popup::promotions
