#pragma once

#include "platform/reflect/ExternType.h"

#include <string>

#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"
#include "shop/IAPProduct.h"

namespace tobrins::shop {

// The purchase catalogue of the application: every product the game sells, by store product id.
class IAPConfig {
public:
    platform::json::OrderedMap<std::string, IAPProduct> AllProducts;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<IAPConfig>& type) {
        type.Name("IAPConfig").Field("AllProducts", &IAPConfig::AllProducts, "allProducts");
    }
};

}  // namespace tobrins::shop

TOBRINS_REFLECT_EXTERN(tobrins::shop::IAPConfig)
