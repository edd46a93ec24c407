/*
 * Looks up the bonus levels of a shaft type at a player level and falls back to another level when
 * that one has none. The fallback is reported through ReportError, so a gap in the config shows up
 * without stopping the caller.
 */
#include "config/ShaftBonusLevelsConfig.h"

#include "platform/reflect/InstantiateType.h"

#include <fmt/format.h>

#include "common/ErrorData.h"
#include "common/ErrorReporter.h"
#include "config/EnumName.h"
#include "platform/log/Logger.h"

namespace tobrins::config {

namespace {

// The analytics error channel when it is there, the log otherwise.
void ReportError(std::string group, std::string reason) {
    common::ErrorData error;
    error.Group = std::move(group);
    error.Reason = std::move(reason);
    if (common::ErrorReporter* reporter = common::ErrorReporter::Current()) {
        reporter->ReportError(error);
        return;
    }
    platform::log::Logger::Error("{}> {}", error.Group, error.Reason);
}

}  // namespace

bool ShaftBonusLevelsConfig::TryGetShaftBonusLevelConfigs(std::int32_t gameLevelNum,
                                                          common::ShaftType shaftType,
                                                          std::vector<ShaftBonusLevelConfig>& configs) const {
    // Cleared first, so a false result leaves the list empty instead of holding the caller's old
    // entries.
    configs.clear();
    if (const auto level = Levels.find(gameLevelNum); level != Levels.end()) {
        // A type listed with an empty vector counts as found: the result is true and no fallback
        // runs.
        if (const auto shaft = level->second.find(shaftType); shaft != level->second.end()) {
            configs = shaft->second;
            return true;
        }
    }
    ReportError(
        "ShaftBonusLevelConfig",
        fmt::format("Has No shaft bonus level Configs for current gameLevel: {} and shaftType {}! Returning "
                    "first matching configs for shaftType",
                    gameLevelNum, EnumName::Of(shaftType)));
    // Takes the first match, not the nearest: with levels 1, 2 and 5 listing the type in that
    // order, asking for 7 gives level 1's configs.
    for (const auto& [level, shafts] : Levels) {
        if (const auto shaft = shafts.find(shaftType); shaft != shafts.end()) {
            configs = shaft->second;
            return true;
        }
    }
    return false;
}

}  // namespace tobrins::config

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::config::ShaftBonusLevelsConfig)
