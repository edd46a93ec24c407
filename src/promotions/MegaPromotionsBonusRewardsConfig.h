#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::promotions {

// The bonus rewards of the mega promotions. Its members belong to the promotions; the mode configs only load
// it.
class MegaPromotionsBonusRewardsConfig {
public:
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MegaPromotionsBonusRewardsConfig>& type) {
        type.Name("MegaPromotionsBonusRewardsConfig");
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::MegaPromotionsBonusRewardsConfig)
