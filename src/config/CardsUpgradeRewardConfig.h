/*
 * Holds the crystals of a single upgrade level and describes them to reflection under the key
 * "crystals"; CardsUpgradeRewardsConfig keeps one list of these per rarity.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// What one upgrade level of a card gives.
struct CardsUpgradeRewardConfig {
    platform::numeric::BigInteger Crystals;

    friend bool operator==(const CardsUpgradeRewardConfig&, const CardsUpgradeRewardConfig&) = default;

    // As a member template, the body is compiled only where something uses it.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<CardsUpgradeRewardConfig>& type) {
        type.Name("CardsUpgradeRewardConfig")
            .Field("Crystals", &CardsUpgradeRewardConfig::Crystals, "crystals");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::CardsUpgradeRewardConfig)
