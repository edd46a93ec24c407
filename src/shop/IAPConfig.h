#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <vector>

#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"
#include "shop/IAPProduct.h"

namespace tobrins::shop {

// The purchase catalogue of the application: every product the game sells, by store product id.
class IAPConfig {
public:
    platform::json::OrderedMap<std::string, IAPProduct> AllProducts;
    // Groups of subscription plans of which the player may own one at a time.
    std::vector<std::vector<std::string>> OverlappingProducts;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<IAPConfig>& type) {
        type.Name("IAPConfig")
            .Field("AllProducts", &IAPConfig::AllProducts, "allProducts")
            .Field("OverlappingProducts", &IAPConfig::OverlappingProducts, "overlappingProducts");
    }
};

}  // namespace tobrins::shop

TOBRINS_REFLECT_EXTERN(tobrins::shop::IAPConfig)
