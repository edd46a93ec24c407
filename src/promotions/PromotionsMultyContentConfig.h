#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::promotions {

// The content ids of the multi-content promotions. Its members belong to the promotions; the mode configs
// only load it.
class PromotionsMultyContentConfig {
public:
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<PromotionsMultyContentConfig>& type) {
        type.Name("PromotionsMultyContentConfig");
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::PromotionsMultyContentConfig)
