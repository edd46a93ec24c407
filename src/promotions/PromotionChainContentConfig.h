#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::promotions {

// The contents of the chain promotions. Its members belong to the promotions; the mode configs only load it.
class PromotionChainContentConfig {
public:
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PromotionChainContentConfig>& type) {
        type.Name("PromotionChainContentConfig");
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::PromotionChainContentConfig)
