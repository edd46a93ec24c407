#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::promotions {

// The mega promotions. Its members belong to the promotions; the mode configs only load it.
class MegaPromotionsConfig {
public:
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MegaPromotionsConfig>& type) {
        type.Name("MegaPromotionsConfig");
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::MegaPromotionsConfig)
