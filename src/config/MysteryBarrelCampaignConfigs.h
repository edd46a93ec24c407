/*
 * Pairs a list of mystery barrel overrides with the one main-game level that applies to the whole
 * list. It is plain data: comparing the player's level is left to the code that reads it.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <vector>

#include "config/MysteryBarrelFromCampaignOverrideConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The campaign overrides of the mystery barrel, for players from a main-game level on.
struct MysteryBarrelCampaignConfigs {
    // The default 0 sets no real lower limit.
    std::int32_t MinMainModeLevel = 0;
    // Empty by default, which means no overrides.
    std::vector<MysteryBarrelFromCampaignOverrideConfig> OverrideConfigs;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MysteryBarrelCampaignConfigs>& type) {
        type.Name("MysteryBarrelCampaignConfigs")
            .Field("MinMainModeLevel", &MysteryBarrelCampaignConfigs::MinMainModeLevel, "minMainModeLevel")
            .Field("OverrideConfigs", &MysteryBarrelCampaignConfigs::OverrideConfigs, "overrideConfigs");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::MysteryBarrelCampaignConfigs)
