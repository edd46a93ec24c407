#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "common/RarityType.h"
#include "common/RarityTypeReflection.h"
#include "config/UniversalRewardType.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::adventure {

// One reward of an adventure zone's list: which cells it is for (their reward kind, a card's rarity
// too, and whether they are premium) and its amount.
struct AdventureRewardConfig {
    // Informational; lookups go by the config's zone key.
    std::int32_t Zone = 0;
    bool IsPremium = false;
    config::UniversalRewardType Type = config::UniversalRewardType::None;
    // A card's rarity; read by card entries only.
    common::RarityType Rarity = common::RarityType::Common;
    // A number or a config formula.
    std::string Amount;

    friend bool operator==(const AdventureRewardConfig&, const AdventureRewardConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<AdventureRewardConfig>& type) {
        type.Name("AdventureRewardConfig")
            .Field("Zone", &AdventureRewardConfig::Zone, "zone")
            .Field("IsPremium", &AdventureRewardConfig::IsPremium, "premium")
            .Field("Type", &AdventureRewardConfig::Type, "type")
            .Field("Rarity", &AdventureRewardConfig::Rarity, "rarity")
            .Field("Amount", &AdventureRewardConfig::Amount, "amount");
    }
};

}  // namespace tobrins::adventure

TOBRINS_REFLECT_EXTERN(tobrins::adventure::AdventureRewardConfig)
