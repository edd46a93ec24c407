#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The shared parameters of the item system and the magic level, the same in every mode.
struct ItemsAndMagicConfig {
    std::int32_t MaxScrollsHistoryLength = 0;
    std::int32_t MaxChestScrollDropHistoryLength = 0;
    // A formula text.
    std::string ChestScrollDropFormula;
    // The magic level opens once the main game's level index + 1 reaches this.
    std::int32_t MagicLevelUnlockLevel = 0;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ItemsAndMagicConfig>& type) {
        type.Name("ItemsAndMagicConfig")
            .Field("MaxScrollsHistoryLength", &ItemsAndMagicConfig::MaxScrollsHistoryLength,
                   "maxScrollsHistoryLength")
            .Field("MaxChestScrollDropHistoryLength", &ItemsAndMagicConfig::MaxChestScrollDropHistoryLength,
                   "maxChestScrollDropHistoryLength")
            .Field("ChestScrollDropFormula", &ItemsAndMagicConfig::ChestScrollDropFormula,
                   "chestScrollDropFormula")
            .Field("MagicLevelUnlockLevel", &ItemsAndMagicConfig::MagicLevelUnlockLevel,
                   "magicLevelUnlockLevel");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ItemsAndMagicConfig)
