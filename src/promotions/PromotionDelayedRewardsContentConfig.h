#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::promotions {

// The contents of the delayed-rewards promotions. Its members belong to the promotions; the mode configs only
// load it.
class PromotionDelayedRewardsContentConfig {
public:
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PromotionDelayedRewardsContentConfig>& type) {
        type.Name("PromotionDelayedRewardsContentConfig");
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::PromotionDelayedRewardsContentConfig)
