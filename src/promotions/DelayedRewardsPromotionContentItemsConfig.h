#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>
#include <vector>

#include "config/ContentConfig.h"
#include "platform/reflect/TypeBuilder.h"
#include "promotions/DelayedRewardsPromotionContentRequirementType.h"
#include "promotions/PriceType.h"

namespace tobrins::promotions {

// One pack of a delayed-rewards content. The first pack of a content is the offer itself: its
// price type, store product id and bonus text are the offer's, and its requirement type is the
// whole content's.
struct DelayedRewardsPromotionContentItemsConfig {
    promotions::DelayedRewardsPromotionContentRequirementType RequirementType =
        promotions::DelayedRewardsPromotionContentRequirementType::Days;
    // A day number (1 = the purchase day) or a 1-based level number.
    std::int32_t RequirementValue = 0;
    promotions::PriceType PriceType = promotions::PriceType::Real;
    std::string Price;
    std::string AndroidId;
    std::string IOSId;
    std::string BonusText;
    std::vector<config::ContentConfig> Items;

    friend bool operator==(const DelayedRewardsPromotionContentItemsConfig&,
                           const DelayedRewardsPromotionContentItemsConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<DelayedRewardsPromotionContentItemsConfig>& type) {
        using C = DelayedRewardsPromotionContentItemsConfig;
        type.Name("DelayedRewardsPromotionContentItemsConfig")
            .Field("RequirementType", &C::RequirementType, "requirementType")
            .Field("RequirementValue", &C::RequirementValue, "requirementValue")
            .Field("PriceType", &C::PriceType, "priceType")
            .Field("Price", &C::Price, "price")
            .Field("AndroidId", &C::AndroidId, "androidId")
            .Field("IOSId", &C::IOSId, "iOSId")
            .Field("BonusText", &C::BonusText, "bonusText")
            .Field("Items", &C::Items, "items");
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::DelayedRewardsPromotionContentItemsConfig)
