#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "config/MagicLevelConfig.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The magic levels in list order. In JSON it is the list itself.
class MagicLevelsConfig {
public:
    MagicLevelsConfig() = default;
    explicit MagicLevelsConfig(std::vector<MagicLevelConfig> levels) : Levels(std::move(levels)) {}

    std::vector<MagicLevelConfig> Levels;

    // The entry at that place in the list, the index moved into the list (the list is not
    // searched by level); the default level (logged) for an empty list.
    const MagicLevelConfig& GetLevelSafe(std::int32_t level) const;
    // The highest level of the list; the default level (logged) for an empty list.
    std::int32_t MaxMagicLevel() const;

    static void Describe(platform::reflect::TypeBuilder<MagicLevelsConfig>& type);
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::MagicLevelsConfig)
