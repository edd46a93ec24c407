#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::promotions {

// The reward values of the ruby pass. Its members belong to the promotions; the mode configs only load it.
class RubyPromotionRewardValuesConfig {
public:
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<RubyPromotionRewardValuesConfig>& type) {
        type.Name("RubyPromotionRewardValuesConfig");
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::RubyPromotionRewardValuesConfig)
