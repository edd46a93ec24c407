/*
 * Fixes the number and the config name of each promotion kind and registers the pairs for
 * reflection.
 */
#pragma once

#include <cstdint>

#include "platform/reflect/EnumBuilder.h"

namespace tobrins::promotions {

// The kinds of promotion. Stored in configs by name or number: never renumber.
enum class PromotionType : std::int32_t {
    Standard = 0,
    Special = 1,
    Subscription = 2,
    Chain = 3,
    DelayedRewards = 4,
    MultiPromotion = 5,
    RubyPromotion = 6,
};

// The strings are what configs may hold, so renaming one breaks stored configs just as renumbering
// does. A new kind needs its line here too.
inline void Describe(platform::reflect::EnumBuilder<PromotionType>& type) {
    type.Name("PromotionType")
        .Value("Standard", PromotionType::Standard)
        .Value("Special", PromotionType::Special)
        .Value("Subscription", PromotionType::Subscription)
        .Value("Chain", PromotionType::Chain)
        .Value("DelayedRewards", PromotionType::DelayedRewards)
        .Value("MultiPromotion", PromotionType::MultiPromotion)
        .Value("RubyPromotion", PromotionType::RubyPromotion);
}

}  // namespace tobrins::promotions
