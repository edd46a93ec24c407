/*
 * Maps player levels to barrel settings in one ordered table and binds that table to its key.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "config/MysteryBarrelLevelConfig.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The mystery barrel of a mode by player level.
struct MysteryBarrelConfigs {
    // The key is the level from which the entry applies, so a level between two keys has no entry
    // of its own.
    platform::json::OrderedMap<std::int32_t, MysteryBarrelLevelConfig> MysteryBarrelLevelConfigs;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MysteryBarrelConfigs>& type) {
        // The key is "mysteryBarrel", not the member's name.
        type.Name("MysteryBarrelConfigs")
            .Field("MysteryBarrelLevelConfigs", &MysteryBarrelConfigs::MysteryBarrelLevelConfigs,
                   "mysteryBarrel");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::MysteryBarrelConfigs)
