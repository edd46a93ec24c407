#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The older form of a health override condition, without a health factor of its own: its
// "damageModifier" was the factor. Kept so that documents of that form still read.
struct DamageAndHealthOverrideConditions {
    std::string Campaign;
    std::int32_t StartLevel = 0;
    std::int32_t EndLevel = 0;
    float DamageModifier = -1.0f;

    // The config's levels count from 1 and include both ends; the player's level index counts
    // from 0.
    bool IsLevelFit(std::int32_t currentLevelIndex) const {
        const std::int64_t level = std::int64_t{currentLevelIndex} + 1;
        return StartLevel <= level && level <= EndLevel;
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<DamageAndHealthOverrideConditions>& type) {
        using C = DamageAndHealthOverrideConditions;
        type.Name("DamageAndHealthOverrideConditions")
            .Field("Campaign", &C::Campaign, "campaign")
            .Field("StartLevel", &C::StartLevel, "startLevel")
            .Field("EndLevel", &C::EndLevel, "endLevel")
            .Field("DamageModifier", &C::DamageModifier, "damageModifier");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::DamageAndHealthOverrideConditions)
