/*
 * Reads and writes the magic levels as a bare JSON list and answers lookups on it. An empty list
 * is tolerated: both lookups log an error and fall back to MagicLevelConfig::Default().
 */
#include "config/MagicLevelsConfig.h"

#include "platform/reflect/InstantiateType.h"

#include <algorithm>

#include "common/ArrayExtensions.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"

namespace tobrins::config {

namespace {

// Created on first use, so it does not depend on the order in which static objects are
// initialized.
const platform::log::FeatureLog& MagicLevelsConfigLog() {
    static const platform::log::FeatureLog log("MagicLevel");
    return log;
}

}  // namespace

const MagicLevelConfig& MagicLevelsConfig::GetLevelSafe(std::int32_t level) const {
    // Checked before clamping, because an empty list has no index to clamp to.
    if (Levels.empty()) {
        MagicLevelsConfigLog().Error("Magic level data not found. Level:{}", level);
        return MagicLevelConfig::Default();
    }
    return common::ArrayExtensions::GetValueClamped(Levels, level);
}

std::int32_t MagicLevelsConfig::MaxMagicLevel() const {
    // For an empty list max_element returns end(), which must not be dereferenced.
    if (Levels.empty()) {
        MagicLevelsConfigLog().Error("Magic levels config is empty; the highest level is taken as {}",
                                     MagicLevelConfig::Default().Level);
        return MagicLevelConfig::Default().Level;
    }
    // Compares the Level values and not the places, so the list need not be sorted: levels 1, 5, 3
    // give 5.
    return std::max_element(Levels.begin(), Levels.end(),
                            [](const MagicLevelConfig& left, const MagicLevelConfig& right) {
                                return left.Level < right.Level;
                            })
        ->Level;
}

void MagicLevelsConfig::Describe(platform::reflect::TypeBuilder<MagicLevelsConfig>& type) {
    type.Name("MagicLevelsConfig")
        .TypeAttribute(platform::json::MakeConverter<MagicLevelsConfig>(
            [](const MagicLevelsConfig& config) { return platform::json::ToDom(config.Levels); },
            [](const platform::json::Value& json, MagicLevelsConfig& config) {
                // A JSON null leaves the levels as they were, while an empty list clears them.
                if (!json.IsNull()) {
                    // Emptied first, so no entry from before the read stays in the list.
                    config.Levels.clear();
                    platform::json::PopulateObject(json, config.Levels);
                }
            }));
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::MagicLevelsConfig)
