#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// A bonus a shaft gets when it reaches a level.
struct ShaftBonusLevelConfig {
    // The shaft's level.
    std::int32_t Level = 0;
    std::int32_t Bonus = 0;

    friend bool operator==(const ShaftBonusLevelConfig&, const ShaftBonusLevelConfig&) = default;

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<ShaftBonusLevelConfig>& type) {
        type.Name("ShaftBonusLevelConfig")
            .Field("Level", &ShaftBonusLevelConfig::Level, "level")
            .Field("Bonus", &ShaftBonusLevelConfig::Bonus, "bonus");
    }
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::ShaftBonusLevelConfig)
