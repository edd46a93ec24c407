#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// One magic level: the magic points it takes and the bonuses it gives to chests and events.
struct MagicLevelConfig {
    std::int32_t Level = 0;
    platform::numeric::BigInteger MagicPoints;
    float ChestBonus = 0;
    float EventBonus = 0;

    // Level 1 without points or bonuses: the answer where no level data exists.
    static const MagicLevelConfig& Default() {
        static const MagicLevelConfig first{1, 0, 0, 0};
        return first;
    }

    friend bool operator==(const MagicLevelConfig&, const MagicLevelConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<MagicLevelConfig>& type) {
        type.Name("MagicLevelConfig")
            .Field("Level", &MagicLevelConfig::Level, "level")
            .Field("MagicPoints", &MagicLevelConfig::MagicPoints, "magicPoints")
            .Field("ChestBonus", &MagicLevelConfig::ChestBonus, "chestBonus")
            .Field("EventBonus", &MagicLevelConfig::EventBonus, "eventBonus");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::MagicLevelConfig)
