#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <vector>

#include "config/VudovoravEmptyConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// A part of a vudovorav level where collected coins buy upgrades.
struct VudovoravUpgradeConfig : VudovoravEmptyConfig {
    // The coins each upgrade step needs.
    std::vector<std::int32_t> UpgradeCoins;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<VudovoravUpgradeConfig>& type) {
        type.Name("VudovoravUpgradeConfig")
            .Base<VudovoravEmptyConfig>()
            .Field("UpgradeCoins", &VudovoravUpgradeConfig::UpgradeCoins, "coinsList");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::VudovoravUpgradeConfig)
