#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::balance {

// Health factors for players who came through given install campaigns, by ranges of player level.
// The main game's health lookup applies the first condition that fits; none fitting means factor 1.
struct DamageAndHealthModifierConfig {
    struct DamageAndHealthOverrideConditions {
        std::string Campaign;
        std::int32_t StartLevel = 0;
        std::int32_t EndLevel = 0;
        // The key older documents used for the health factor; a positive value still wins.
        float DamageModifier = -1.0f;
        float HealthModifier = 1.0f;

        float GetHealthModifier() const { return DamageModifier > 0.0f ? DamageModifier : HealthModifier; }

        // The config's levels count from 1 and include both ends; the player's level index counts
        // from 0.
        bool IsLevelFit(std::int32_t currentLevelIndex) const {
            const std::int64_t level = std::int64_t{currentLevelIndex} + 1;
            return StartLevel <= level && level <= EndLevel;
        }

        template <int = 0>
        static void Describe(platform::reflect::TypeBuilder<DamageAndHealthOverrideConditions>& type) {
            using C = DamageAndHealthOverrideConditions;
            type.Name("DamageAndHealthModifierConfig.DamageAndHealthOverrideConditions")
                .Field("Campaign", &C::Campaign, "campaign")
                .Field("StartLevel", &C::StartLevel, "startLevel")
                .Field("EndLevel", &C::EndLevel, "endLevel")
                .Field("DamageModifier", &C::DamageModifier, "damageModifier")
                .Field("HealthModifier", &C::HealthModifier, "healthModifier");
        }
    };

    std::vector<DamageAndHealthOverrideConditions> Conditions;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<DamageAndHealthModifierConfig>& type) {
        type.Name("DamageAndHealthModifierConfig")
            .Field("Conditions", &DamageAndHealthModifierConfig::Conditions, "conditions");
    }
};

}  // namespace tobrins::balance

TOBRINS_REFLECT_EXTERN(tobrins::balance::DamageAndHealthModifierConfig::DamageAndHealthOverrideConditions)
TOBRINS_REFLECT_EXTERN(tobrins::balance::DamageAndHealthModifierConfig)
