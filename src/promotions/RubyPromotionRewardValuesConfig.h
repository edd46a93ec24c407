#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <vector>

#include "config/ContentConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::promotions {

// The worth of one kind of reward (one chest or card id, one card rarity) per unit, a formula text.
struct RubyPromotionRewardValueConfig {
    config::ContentConfig Reward;
    std::string Value;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<RubyPromotionRewardValueConfig>& type) {
        type.Name("RubyPromotionRewardValueConfig")
            .Field("Reward", &RubyPromotionRewardValueConfig::Reward, "reward")
            .Field("Value", &RubyPromotionRewardValueConfig::Value, "value");
    }
};

// What the ruby pass popup adds up to show the premium track's worth ("rubyPromotionRewardValues").
class RubyPromotionRewardValuesConfig {
public:
    std::vector<RubyPromotionRewardValueConfig> RewardValues;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<RubyPromotionRewardValuesConfig>& type) {
        type.Name("RubyPromotionRewardValuesConfig")
            .Field("RewardValues", &RubyPromotionRewardValuesConfig::RewardValues, "rewardValues");
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::RubyPromotionRewardValueConfig)
TOBRINS_REFLECT_EXTERN(tobrins::promotions::RubyPromotionRewardValuesConfig)
