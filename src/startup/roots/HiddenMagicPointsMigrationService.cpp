/*
 * Rebuilds a points total by walking the owned items and summing the points of the level configs
 * each has passed through. Initialize checks the arguments, the install version and the current
 * total, then runs the rare and the legendary pass. Both passes feed one helper, which adds
 * straight to the shared points resource.
 */
#include "startup/roots/HiddenMagicPointsMigrationService.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>

#include "platform/log/Logger.h"
#include "state/GlobalConfigContainer.h"
#include "state/GlobalUserDataContainer.h"
#include "userdata/StatisticsData.h"

namespace tobrins::startup {

namespace {

// The points of the level configs 0 to the item's level, each added on its own. A level past the
// configured ones counts as the last configured level.
template <typename ItemConfig>
void AddHiddenMagicPointsOfLevels(state::GlobalUserDataContainer& globalUserData, const ItemConfig& config,
                                  std::int32_t level, std::string_view kind) {
    // Must come before the clamp below: with no levels, size() - 1 would wrap round to a huge
    // index.
    if (config.Levels.empty()) {
        platform::log::Logger::Error("HiddenMagicPoints> A {} item has no configured levels; it adds nothing",
                                     kind);
        return;
    }
    // The level must not be negative, or the cast would turn it into a huge index that gets
    // clamped to the last level; both callers skip such items first.
    std::size_t last = static_cast<std::size_t>(level);
    if (last >= config.Levels.size()) {
        platform::log::Logger::Error(
            "HiddenMagicPoints> A {} item at level {} is past its {} configured levels; it counts at level "
            "{}",
            kind, level, config.Levels.size(), config.Levels.size() - 1);
        last = config.Levels.size() - 1;
    }
    // The bound is inclusive: level 2 adds the points of configs 0, 1 and 2. With only three
    // levels configured, level 7 is clamped to index 2 and adds the same three.
    for (std::size_t index = 0; index <= last; ++index) {
        const auto& points = config.Levels[index].HiddenMagicPoints;
        if (!(points == 0)) {
            globalUserData.HiddenMagicPointsResource().IncrementWithoutRedraw(points);
        }
    }
}

}  // namespace

platform::task::Task<> HiddenMagicPointsMigrationService::Initialize(
    std::shared_ptr<const common::InitialArguments> arguments) {
    // The cast gives null for arguments of another type and for a null pointer alike, and both
    // complete without any change.
    const auto* migration = dynamic_cast<const MagicPointsMigrationInitialArguments*>(arguments.get());
    if (migration == nullptr) {
        return platform::task::Task<>::FromResult();
    }
    try {
        state::GlobalUserDataContainer& globalUserData = migration->GlobalUserData();
        // An install at exactly MigrationVersion is not below it and is left alone.
        if (!(globalUserData.Statistics().ReadOnly().AppInstallVersionObject() < MigrationVersion)) {
            return platform::task::Task<>::FromResult();
        }
        // Tested once, before either pass: the rare pass can make the total non-zero, so a test
        // between the two would drop the legendary points.
        if (!(globalUserData.GlobalResources().ReadOnly().HiddenMagicPoints.Value() == 0)) {
            return platform::task::Task<>::FromResult();
        }
        CalculatePointsForRareItems(migration->ConfigContainer(), globalUserData);
        CalculatePointsForLegendaryItems(migration->ConfigContainer(), globalUserData);
        platform::log::Logger::Log(
            "HiddenMagicPoints> Rebuilt from the items of an older install: {}",
            globalUserData.GlobalResources().ReadOnly().HiddenMagicPoints.Value().ToString());
    } catch (...) {
        return platform::task::Task<>::FromException(std::current_exception());
    }
    return platform::task::Task<>::FromResult();
}

void HiddenMagicPointsMigrationService::CalculatePointsForRareItems(
    const state::GlobalConfigContainer& configContainer, state::GlobalUserDataContainer& globalUserData) {
    const config::RareItemsConfig& configs = configContainer.RareItemsConfig();
    for (const auto& [type, item] : globalUserData.GlobalResources().ReadOnly().RareItems.Items()) {
        const std::int32_t level = item.Level;
        // Level 0 already earns the points of config 0, so only negative levels are passed over.
        if (level < 0) {
            continue;
        }
        const auto config = configs.find(type);
        // An item whose kind has no config adds nothing and is not logged.
        if (config != configs.end()) {
            AddHiddenMagicPointsOfLevels(globalUserData, config->second, level, "rare");
        }
    }
}

// Follows the same rules as the rare pass and adds to the same total, so the order of the two
// passes does not change the sum.
void HiddenMagicPointsMigrationService::CalculatePointsForLegendaryItems(
    const state::GlobalConfigContainer& configContainer, state::GlobalUserDataContainer& globalUserData) {
    const config::LegendaryItemsConfig& configs = configContainer.LegendaryItemsConfig();
    for (const auto& [type, item] : globalUserData.GlobalResources().ReadOnly().LegendaryItems.Items()) {
        const std::int32_t level = item.Level;
        if (level < 0) {
            continue;
        }
        const auto config = configs.find(type);
        if (config != configs.end()) {
            AddHiddenMagicPointsOfLevels(globalUserData, config->second, level, "legendary");
        }
    }
}

}  // namespace tobrins::startup
