#pragma once

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::promotions {

// The shop promotions: enlarged gem packs and crystal offers for a while, per player segment. Its
// members belong to the promotions; the global configs only load it, from the balance version the
// player moves to next.
class ShopPromotionsConfig {
public:
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShopPromotionsConfig>& type) {
        type.Name("ShopPromotionsConfig");
    }
};

}  // namespace tobrins::promotions
