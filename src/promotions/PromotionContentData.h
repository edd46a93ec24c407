#pragma once

#include "platform/reflect/ExternType.h"

#include <optional>
#include <string>

#include "common/RareItemType.h"
#include "common/RarityType.h"
#include "common/RarityTypeReflection.h"
#include "config/ChestRewards.h"
#include "config/UniversalRewardType.h"
#include "platform/json/JsonAttributes.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::promotions {

// One reward line of an offer as stored in a promotion record: its amount evaluated and, for a chest,
// its contents rolled when it was stored, so what is shown is what is paid.
struct PromotionContentData {
    config::UniversalRewardType RewardType = config::UniversalRewardType::Gem;
    // The chest, card or daily reward id; empty for the other kinds.
    std::string RewardId;
    platform::numeric::BigInteger RewardAmount;
    common::RarityType CardRarity = common::RarityType::Common;
    common::RareItemType ScrollType = common::RareItemType::Undefined;
    std::string TimePotionSlotId;
    // Only for a chest line.
    std::optional<config::ChestRewards> ChestRewards;

    friend bool operator==(const PromotionContentData&, const PromotionContentData&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PromotionContentData>& type) {
        using P = PromotionContentData;
        type.Name("PromotionContentData")
            .Field("RewardType", &P::RewardType, "rewardType")
            .Field("RewardId", &P::RewardId, "rewardId")
            .Field("RewardAmount", &P::RewardAmount, "rewardAmount")
            .Field("CardRarity", &P::CardRarity, "cardRarity")
            .With(platform::json::EnumAsName{})
            .Field("ScrollType", &P::ScrollType, "scrollType")
            .Field("TimePotionSlotId", &P::TimePotionSlotId, "timePotionSlotId")
            .Field("ChestRewards", &P::ChestRewards, "chestRewards");
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::PromotionContentData)
