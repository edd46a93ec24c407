#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/UniversalRewardType.h"
#include "promotions/RubyPromotionRewardState.h"

namespace tobrins::ui::popup::promotions {

// One reward of a row of the ruby pass popup.
struct RubyPromotionRewardViewData {
    bool IsPremium = false;
    tobrins::promotions::RubyPromotionRewardState State =
        tobrins::promotions::RubyPromotionRewardState::LevelLocked;
    config::UniversalRewardType RewardType = config::UniversalRewardType::Gem;
    // A sprite name, the amount's text and the name's locale key.
    std::string Icon;
    std::string Amount;
    std::string Label;

    friend bool operator==(const RubyPromotionRewardViewData&, const RubyPromotionRewardViewData&) = default;
};

// One level key of the pass with its rewards.
struct RubyPromotionLevelPanelViewData {
    // Compared with the player's 0-based level index.
    std::int32_t Level = 0;
    std::vector<RubyPromotionRewardViewData> Rewards;

    friend bool operator==(const RubyPromotionLevelPanelViewData&,
                           const RubyPromotionLevelPanelViewData&) = default;
};

// The whole ruby pass popup.
struct RubyPromotionViewData {
    bool IsPremiumBought = false;
    std::string PriceText;
    // The premium track's worth, a whole number.
    std::string PremiumRewardsValueText;
    std::string BonusText;
    std::vector<RubyPromotionLevelPanelViewData> LevelPanels;

    friend bool operator==(const RubyPromotionViewData&, const RubyPromotionViewData&) = default;
};

}  // namespace tobrins::ui::popup::promotions
