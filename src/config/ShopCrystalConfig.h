#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "config/ShopResourceConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// A crystal slot of the shop, with the bonus it shows on top of its amount.
struct ShopCrystalConfig : ShopResourceConfig {
    std::int32_t BonusPercent = 0;
    std::int32_t BonusAmount = 0;

    friend bool operator==(const ShopCrystalConfig&, const ShopCrystalConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShopCrystalConfig>& type) {
        type.Name("ShopCrystalConfig")
            .Base<ShopResourceConfig>()
            .Field("BonusPercent", &ShopCrystalConfig::BonusPercent, "bonusPercent")
            .Field("BonusAmount", &ShopCrystalConfig::BonusAmount, "bonusAmount");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ShopCrystalConfig)
