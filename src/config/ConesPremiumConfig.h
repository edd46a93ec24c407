#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The premium offer of a cones line: bought in the store, it raises the line's rewards and cones.
struct ConesPremiumConfig {
    float Price = 0;
    // The store's product id.
    std::string StoreID;
    // Extra shares: 0.5 means half as much again.
    float RewardsModifier = 0;
    float ConesModifier = 0;
    std::int64_t HardAmount = 0;

    float RewardsModifierForMultiply() const { return RewardsModifier + 1; }
    float ConesModifierForMultiply() const { return ConesModifier + 1; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ConesPremiumConfig>& type) {
        type.Name("ConesPremiumConfig")
            .Field("Price", &ConesPremiumConfig::Price, "price")
            .Field("StoreID", &ConesPremiumConfig::StoreID, "androidId")
            .Field("RewardsModifier", &ConesPremiumConfig::RewardsModifier, "rewardsModifier")
            .Field("ConesModifier", &ConesPremiumConfig::ConesModifier, "conesModifier")
            .Field("HardAmount", &ConesPremiumConfig::HardAmount, "hardAmount");
    }
};

// The premium offers by premium id.
using ConesPremiumConfigs = platform::json::OrderedMap<std::string, ConesPremiumConfig>;

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ConesPremiumConfig)
