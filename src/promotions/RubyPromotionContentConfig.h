#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::promotions {

// The rewards of the ruby pass. Its members belong to the promotions; the mode configs only load it.
class RubyPromotionContentConfig {
public:
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<RubyPromotionContentConfig>& type) {
        type.Name("RubyPromotionContentConfig");
    }
};

}  // namespace tobrins::promotions

TOBRINS_REFLECT_EXTERN(tobrins::promotions::RubyPromotionContentConfig)
