/*
 * Ties each close reason to the text that stands for it in saved data. The strings in Describe are
 * that text, so changing one breaks the match with records already written under the old name.
 */
#pragma once

#include <cstdint>

#include "platform/json/JsonAttributes.h"
#include "platform/reflect/EnumBuilder.h"

namespace tobrins::promotions {

// Why a promotion was closed. Saved by name; never renumber.
enum class CloseReasonType : std::int32_t {
    // Also the default of ClosedPromotionData::CloseReason, so an entry built without arguments
    // carries this reason.
    TimerEnded = 0,
    MoreThanTwoActivePromotion = 1,
    Bought = 2,
    AllPromotionsBoughtAndTimerEnded = 3,
    AllPromotionsBoughtAndClaimed = 4,
    MoreThanOneActiveVariantForParentPromotion = 5,
    VariantBought = 6,
    ParentBought = 7,
};

// The names are listed by hand: a reason added to the enum needs its own Value line here as well.
inline void Describe(platform::reflect::EnumBuilder<CloseReasonType>& type) {
    type.Name("CloseReasonType")
        .Value("TimerEnded", CloseReasonType::TimerEnded)
        .Value("MoreThanTwoActivePromotion", CloseReasonType::MoreThanTwoActivePromotion)
        .Value("Bought", CloseReasonType::Bought)
        .Value("AllPromotionsBoughtAndTimerEnded", CloseReasonType::AllPromotionsBoughtAndTimerEnded)
        .Value("AllPromotionsBoughtAndClaimed", CloseReasonType::AllPromotionsBoughtAndClaimed)
        .Value("MoreThanOneActiveVariantForParentPromotion",
               CloseReasonType::MoreThanOneActiveVariantForParentPromotion)
        .Value("VariantBought", CloseReasonType::VariantBought)
        .Value("ParentBought", CloseReasonType::ParentBought)
        .TypeAttribute(platform::json::EnumAsName{});
}

}  // namespace tobrins::promotions
