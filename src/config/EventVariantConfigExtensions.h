#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include "config/EventVariantConfig.h"

namespace tobrins::field {
class LevelData;
struct ShaftAutomateRequirementsConfig;
struct ZonesConfig;
}  // namespace tobrins::field

namespace tobrins::config {

struct EventRatingConfig;
struct ShaftBonusLevelsConfig;

struct EventVariantConfigExtensions {
    static constexpr const char* DefaultName = "default";

    // The name of the variant of config T that an event difficulty picks: the level list, the
    // rating, the zones, the shaft bonus levels and the shaft automation have one each. Without a
    // variant, for any other config, and for a variant that names none (or an empty one), it is "default".
    template <typename T>
    static std::string GetDifficultyName(const std::optional<EventVariantConfig>& variantConfig) {
        if (!variantConfig) {
            return DefaultName;
        }
        const std::optional<std::string>* name = nullptr;
        if constexpr (std::is_same_v<T, field::ShaftAutomateRequirementsConfig>) {
            name = &variantConfig->ShaftAutomateConfigName;
        } else if constexpr (std::is_same_v<T, field::LevelData>) {
            name = &variantConfig->LevelConfigName;
        } else if constexpr (std::is_same_v<T, EventRatingConfig>) {
            name = &variantConfig->EventRatingConfigName;
        } else if constexpr (std::is_same_v<T, field::ZonesConfig>) {
            name = &variantConfig->GatesOnLevelsConfigName;
        } else if constexpr (std::is_same_v<T, ShaftBonusLevelsConfig>) {
            name = &variantConfig->ShaftBonusLevelsConfigName;
        }
        return name != nullptr && *name && !(*name)->empty() ? **name : std::string(DefaultName);
    }
};

}  // namespace tobrins::config
