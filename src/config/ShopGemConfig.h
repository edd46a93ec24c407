#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// A gem pack of the shop, bought in the app store.
struct ShopGemConfig {
    // The store's product id.
    std::string OfferId;
    std::int32_t Amount = 0;
    // Only shown; the store charges its own price.
    float Price = 0;

    friend bool operator==(const ShopGemConfig&, const ShopGemConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShopGemConfig>& type) {
        type.Name("ShopGemConfig")
            .Field("OfferId", &ShopGemConfig::OfferId, "androidId")
            .Field("Amount", &ShopGemConfig::Amount, "count")
            .Field("Price", &ShopGemConfig::Price, "price");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ShopGemConfig)
