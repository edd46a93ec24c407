/*
 * Gives elixir slots their own config type while reusing the amount and gem price of
 * ShopResourceConfig.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include "config/ShopResourceConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// An elixir slot of the shop.
struct ShopElixirConfig : ShopResourceConfig {
    // The defaulted comparison includes the base, so Amount and PriceInGems decide equality.
    friend bool operator==(const ShopElixirConfig&, const ShopElixirConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShopElixirConfig>& type) {
        type.Name("ShopElixirConfig").Base<ShopResourceConfig>();
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ShopElixirConfig)
