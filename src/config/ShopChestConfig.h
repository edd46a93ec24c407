#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// A chest slot of the shop.
struct ShopChestConfig {
    std::string ChestId;
    std::int32_t PriceInGems = 0;
    // A free slot is paid with its timer instead of gems.
    bool IsFreeChest = false;

    friend bool operator==(const ShopChestConfig&, const ShopChestConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShopChestConfig>& type) {
        type.Name("ShopChestConfig")
            .Field("ChestId", &ShopChestConfig::ChestId, "chestId")
            .Field("PriceInGems", &ShopChestConfig::PriceInGems, "priceInGems")
            .Field("IsFreeChest", &ShopChestConfig::IsFreeChest, "isFreeChest");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ShopChestConfig)
