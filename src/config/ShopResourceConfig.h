#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// A slot of the shop that sells an amount of one resource for gems.
struct ShopResourceConfig {
    std::int32_t Amount = 0;
    std::int32_t PriceInGems = 0;

    friend bool operator==(const ShopResourceConfig&, const ShopResourceConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShopResourceConfig>& type) {
        type.Name("ShopResourceConfig")
            .Field("Amount", &ShopResourceConfig::Amount, "count")
            .Field("PriceInGems", &ShopResourceConfig::PriceInGems, "priceInGems");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ShopResourceConfig)
