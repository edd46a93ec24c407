#pragma once

#include <cstdint>

#include "platform/json/JsonAttributes.h"
#include "platform/reflect/EnumBuilder.h"

namespace tobrins::promotions {

// What buying a promotion variant or its parent closes. Configs write it by name; never renumber.
enum class PromotionVariantBehaviourTypeOnBuy : std::int32_t {
    // Buying the variant closes its parent, buying the parent closes the variant.
    Normal = 0,
    ThisCloseParentOnBuy = 1,
    ParentCloseThisOnBuy = 2,
    None = 3,
};

inline void Describe(platform::reflect::EnumBuilder<PromotionVariantBehaviourTypeOnBuy>& type) {
    using T = PromotionVariantBehaviourTypeOnBuy;
    type.Name("PromotionVariantBehaviourTypeOnBuy")
        .Value("Normal", T::Normal)
        .Value("ThisCloseParentOnBuy", T::ThisCloseParentOnBuy)
        .Value("ParentCloseThisOnBuy", T::ParentCloseThisOnBuy)
        .Value("None", T::None)
        .TypeAttribute(platform::json::EnumAsName{});
}

}  // namespace tobrins::promotions
