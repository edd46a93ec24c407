/*
 * Adds a coin count to the length that each part of a stretch has.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "config/VudovoravEmptyConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// A part of a vudovorav level that collects coins.
struct VudovoravCollectorConfig : VudovoravEmptyConfig {
    std::int32_t Coins = 0;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<VudovoravCollectorConfig>& type) {
        // Base brings in the description of the inherited Size, so a collector's "size" is
        // described along with its "coins"; without it only the coins would be.
        type.Name("VudovoravCollectorConfig")
            .Base<VudovoravEmptyConfig>()
            .Field("Coins", &VudovoravCollectorConfig::Coins, "coins");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::VudovoravCollectorConfig)
