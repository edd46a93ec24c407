#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <string_view>

#include "config/ShopChestConfig.h"
#include "config/ShopElixirConfig.h"
#include "config/ShopGemConfig.h"
#include "config/ShopTimeAccelerationPotionConfig.h"
#include "platform/json/OrderedMap.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The shop's slots of a mode, each table by slot id in the order the shop shows them.
struct ShopConfig {
    template <typename Slot>
    using Slots = platform::json::OrderedMap<std::string, Slot>;

    Slots<ShopChestConfig> Chests;
    Slots<ShopTimeAccelerationPotionConfig> TimeAccelerationPotions;
    Slots<ShopElixirConfig> Elixirs;
    Slots<ShopGemConfig> Gems;

    // Locale keys and the sprite name of a slot.
    static std::string SlotNameToken(std::string_view slotId);
    static std::string NewSlotNameToken(std::string_view slotId);
    static std::string SlotIconName(std::string_view slotId);

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShopConfig>& type) {
        type.Name("ShopConfig")
            .Field("Chests", &ShopConfig::Chests, "chests")
            .Field("TimeAccelerationPotions", &ShopConfig::TimeAccelerationPotions, "timeAccelerationPotion")
            .Field("Elixirs", &ShopConfig::Elixirs, "elixir")
            .Field("Gems", &ShopConfig::Gems, "gems");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ShopConfig)
