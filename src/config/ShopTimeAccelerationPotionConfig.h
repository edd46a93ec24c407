/*
 * Holds what a time potion slot gives and costs, and maps those members to their config keys.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// A time potion slot of the shop.
struct ShopTimeAccelerationPotionConfig {
    // Seconds of mining and shaft work the potion skips.
    std::int64_t AcceleratedSeconds = 0;
    std::int32_t PriceInGems = 0;
    bool CanBeAccumulated = false;

    friend bool operator==(const ShopTimeAccelerationPotionConfig&,
                           const ShopTimeAccelerationPotionConfig&) = default;

    // A template so that including the header does not instantiate the body.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShopTimeAccelerationPotionConfig>& type) {
        // Two keys differ from their member names: the seconds are read from "transferSeconds" and
        // the gem price from "price", where the resource and chest slots use "priceInGems".
        type.Name("ShopTimeAccelerationPotionConfig")
            .Field("AcceleratedSeconds", &ShopTimeAccelerationPotionConfig::AcceleratedSeconds,
                   "transferSeconds")
            .Field("PriceInGems", &ShopTimeAccelerationPotionConfig::PriceInGems, "price")
            .Field("CanBeAccumulated", &ShopTimeAccelerationPotionConfig::CanBeAccumulated,
                   "canBeAccumulated");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ShopTimeAccelerationPotionConfig)
