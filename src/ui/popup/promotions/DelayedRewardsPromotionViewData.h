#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "promotions/DelayedRewardsPromotionContentState.h"

namespace tobrins::ui::popup::promotions {

// One reward of a pack as the delayed-rewards popup shows it.
struct DelayedRewardsPromotionRewardElementViewData {
    // Sprite names.
    std::string Icon;
    std::string CardIconKey;
    std::string Amount;
    // A locale key.
    std::string RewardText;
    // Only for a chest.
    std::optional<std::string> ChestId;

    friend bool operator==(const DelayedRewardsPromotionRewardElementViewData&,
                           const DelayedRewardsPromotionRewardElementViewData&) = default;
};

// One pack: what unlocks it and what it holds.
struct DelayedRewardsPromotionRewardPanelViewData {
    // A locale key with the requirement value as its parameter.
    std::string RequirementText;
    std::int32_t RequirementValue = 0;
    std::vector<DelayedRewardsPromotionRewardElementViewData> RewardElementViewDataList;
    tobrins::promotions::DelayedRewardsPromotionContentState ContentState =
        tobrins::promotions::DelayedRewardsPromotionContentState::Locked;

    friend bool operator==(const DelayedRewardsPromotionRewardPanelViewData&,
                           const DelayedRewardsPromotionRewardPanelViewData&) = default;
};

// The whole delayed-rewards popup.
struct DelayedRewardsPromotionViewData {
    // A locale key.
    std::string DescriptionText;
    std::string BonusText;
    std::string PriceText;
    std::vector<DelayedRewardsPromotionRewardPanelViewData> RewardPanels;
    bool IsPurchased = false;

    friend bool operator==(const DelayedRewardsPromotionViewData&,
                           const DelayedRewardsPromotionViewData&) = default;
};

}  // namespace tobrins::ui::popup::promotions
