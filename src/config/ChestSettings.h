/*
 * Holds one float weight per rarity, read under the key "rarityWeights". These are plain numbers,
 * whereas the RarityWeights of ChestConfig are formula texts.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include "common/RarityType.h"
#include "common/RarityTypeReflection.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// Fixed drop weights of the random cards by rarity.
struct ChestSettings {
    // Empty by default; a rarity may be absent, so look it up before use.
    platform::json::OrderedMap<common::RarityType, float> RarityWeights;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ChestSettings>& type) {
        type.Name("ChestSettings").Field("RarityWeights", &ChestSettings::RarityWeights, "rarityWeights");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ChestSettings)
