#pragma once

#include "platform/reflect/ExternType.h"

#include <optional>
#include <string>

#include "common/RareItemType.h"
#include "common/RarityType.h"
#include "common/RarityTypeReflection.h"
#include "config/UniversalRewardType.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// One reward line of a config: a kind, an amount and the details some kinds need. Copies are kept
// inside saved records (a daily task's reward), so its keys are part of the saved files too.
struct ContentConfig {
    UniversalRewardType RewardType = UniversalRewardType::Gem;
    // The rewarded thing's id, where the kind needs one.
    std::optional<std::string> RewardQueryId;
    // A formula text.
    std::optional<std::string> Amount;
    common::RarityType CardRarity = common::RarityType::Common;
    common::RareItemType ScrollType = common::RareItemType::Undefined;
    std::optional<std::string> TimePotionSlotId;
    // A sprite name in place of the kind's own icon.
    std::optional<std::string> Icon;

    friend bool operator==(const ContentConfig&, const ContentConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ContentConfig>& type) {
        type.Name("ContentConfig")
            .Field("RewardType", &ContentConfig::RewardType, "rewardType")
            .Field("RewardQueryId", &ContentConfig::RewardQueryId, "rewardId")
            .Field("Amount", &ContentConfig::Amount, "rewardAmount")
            .Field("CardRarity", &ContentConfig::CardRarity, "cardRarity")
            .Field("ScrollType", &ContentConfig::ScrollType, "scrollType")
            .Field("TimePotionSlotId", &ContentConfig::TimePotionSlotId, "timePotionSlotId")
            .Field("Icon", &ContentConfig::Icon, "icon");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ContentConfig)
