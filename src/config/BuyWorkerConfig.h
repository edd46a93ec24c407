/*
 * Holds the numbers behind a worker's price and maps them to their JSON names; the price itself is
 * not computed here.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The price of buying workers: where it starts and how it grows.
struct BuyWorkerConfig {
    std::int32_t PriceStartValue = 0;
    float PriceMultiplier = 0.0F;
    std::int32_t LevelPurchaseCount = 0;

    // Compares member by member, with PriceMultiplier compared exactly, so multipliers that differ
    // only by rounding make two configs unequal.
    friend bool operator==(const BuyWorkerConfig&, const BuyWorkerConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<BuyWorkerConfig>& type) {
        // The last string of each field is its JSON key; renaming it changes which documents fill
        // the member.
        type.Name("BuyWorkerConfig")
            .Field("PriceStartValue", &BuyWorkerConfig::PriceStartValue, "priceStartValue")
            .Field("PriceMultiplier", &BuyWorkerConfig::PriceMultiplier, "priceMultiplier")
            .Field("LevelPurchaseCount", &BuyWorkerConfig::LevelPurchaseCount, "levelPurchaseCount");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::BuyWorkerConfig)
