#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "config/ConfigEntryList.h"
#include "config/ContentConfig.h"
#include "platform/json/Value.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::promotions {

// One free bonus reward of a mega promotion and how long it takes to open once its timer starts.
// The first reward opens when the mega promotion starts, so its time is never used.
struct MegaPromotionBonusRewardConfig : config::ContentConfig {
    static constexpr std::string_view EntryLogFeature = "MegaPromotions";

    // Seconds.
    std::int64_t TimeToNextReward = 0;

    // A reward without a kind would pay gems, and a negative time would open it early; such an
    // entry is left out instead.
    static std::string EntryProblem(const platform::json::Value& entry);

    friend bool operator==(const MegaPromotionBonusRewardConfig&,
                           const MegaPromotionBonusRewardConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MegaPromotionBonusRewardConfig>& type) {
        type.Name("MegaPromotionBonusRewardConfig")
            .Base<config::ContentConfig>()
            .Field("TimeToNextReward", &MegaPromotionBonusRewardConfig::TimeToNextReward, "timeToNext");
    }
};

// The bonus rewards of one mega promotion; the place in the list is the reward's index in the
// saved slots, the claim events and the views.
using MegaPromotionBonusRewardsConfig = config::ConfigEntryList<MegaPromotionBonusRewardConfig>;

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::MegaPromotionBonusRewardConfig)
