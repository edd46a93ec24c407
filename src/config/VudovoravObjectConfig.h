/*
 * Holds up to five optional parts by value. VudovoravObjectSequence visits those that are set and
 * hands them out as references to their common base, VudovoravEmptyConfig.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <optional>

#include "config/VudovoravCollectorConfig.h"
#include "config/VudovoravEmptyConfig.h"
#include "config/VudovoravHeapConfig.h"
#include "config/VudovoravUpgradeConfig.h"
#include "config/VudovoravVaultConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// One stretch of a vudovorav level: each part is there only when the config writes it.
struct VudovoravObjectConfig {
    // With only Heap and Vault set, the sequence yields the heap and then the vault; with nothing
    // set, the stretch is skipped. A sixth part would also need a case and a higher PartCount in
    // the sequence's iterator, or it would not be visited.
    std::optional<VudovoravEmptyConfig> Empty;
    std::optional<VudovoravUpgradeConfig> Upgrade;
    std::optional<VudovoravHeapConfig> Heap;
    std::optional<VudovoravCollectorConfig> Collector;
    std::optional<VudovoravVaultConfig> Vault;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<VudovoravObjectConfig>& type) {
        type.Name("VudovoravObjectConfig")
            .Field("Empty", &VudovoravObjectConfig::Empty, "empty")
            .Field("Upgrade", &VudovoravObjectConfig::Upgrade, "upgrade")
            .Field("Heap", &VudovoravObjectConfig::Heap, "heap")
            .Field("Collector", &VudovoravObjectConfig::Collector, "collector")
            .Field("Vault", &VudovoravObjectConfig::Vault, "vault");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::VudovoravObjectConfig)
