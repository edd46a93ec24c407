/*
 * Brings the player's map into memory at the start of a visit and writes it back. Initialize loads
 * the authored map, then either adopts it or reads the saved one, fills gaps in its zones and
 * appends zones the player lacks; only then is the bonus position computed from the result. Every
 * path ends in SetLevelData, which fills the one shared map object, and the paths that changed the
 * stored content go on to SaveLevel. The steps share levelData_ and the changed flag, so
 * SetLevelData has to come before SaveLevel.
 */
#include "adventure/AdventureLevelDataController.h"

#include <filesystem>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

#include "adventure/IAdventureMapSource.h"
#include "adventure/IAdventureProgressProvider.h"
#include "platform/log/Logger.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::adventure {

using platform::log::Logger;
using platform::task::Task;

namespace {

// The progress record's flag, through its read-only view (the record itself while it has none).
template <typename View>
bool AdventureUsesOldMap(const View& view) {
    if constexpr (requires { view.Data(); }) {
        return view.Data().UseOldMapAndRewards;
    } else {
        return view.UseOldMapAndRewards;
    }
}

// A player's map whose zone lacks its gate or its decoration list (a hand-edited file) would leave
// the rules without the zone's state: the authored zone's gate stands in, else a closed gate.
void CompleteAdventureZones(AdventureLevelData& levelData, const AdventureLevelData& initial) {
    // Only zones that have cells are completed; a gate or decoration list whose zone has no cells
    // is left as it is.
    for (const auto& [zone, cells] : levelData.ZoneEntities) {
        if (!levelData.ZoneGates.contains(zone)) {
            const BaseAdventureEntity* authored = initial.TryGetZoneGateEntity(zone);
            Logger::Error("Adventure> The saved map's zone {} has no gate; {}", zone,
                          authored != nullptr ? "the authored one is taken" : "it stays closed");
            levelData.ZoneGates.insert_or_assign(zone,
                                                 authored != nullptr ? *authored : BaseAdventureEntity{});
        }
        if (!levelData.Decorations.contains(zone)) {
            levelData.Decorations.insert_or_assign(zone, std::vector<AdventureDecorationEntity>{});
        }
    }
}

}  // namespace

AdventureLevelDataController::AdventureLevelDataController(const IAdventureMapSource& levelDataContainer,
                                                           userdata::UserDataSaver& saver,
                                                           IAdventureProgressProvider& progressProvider)
    : levelDataContainer_(levelDataContainer), saver_(saver), progressProvider_(progressProvider) {}

void AdventureLevelDataController::SetLevelData(AdventureLevelData levelData) {
    // The same object stays the map: the saver's buffer and the readers hold it.
    *levelData_ = std::move(levelData);
}

Task<std::int32_t> AdventureLevelDataController::Initialize() {
    const std::int32_t added = co_await InitializeLevelData();
    // Has to follow the load: the position comes from the last zone, which a migration may just
    // have added.
    CalculateBonusRewardsGridPosition(*levelData_);
    co_return added;
}

Task<std::int32_t> AdventureLevelDataController::InitializeLevelData() {
    // Cleared before the load because SaveLevel sets it again: a visit that adopts the authored
    // map or adds zones ends initialization with the flag true.
    isDataChangeAfterStart_ = false;
    const bool useOldMap = AdventureUsesOldMap(progressProvider_.AdventureProgress().ReadOnly());
    AdventureLevelData initial = co_await levelDataContainer_.LoadAdventureLevelData(useOldMap);
    std::error_code code;
    const bool exists = std::filesystem::exists(levelData_->DirectoryPath() / levelData_->FileName(), code);
    // A missing file is not an error to exists(), so a code here means the answer is unknown.
    // Going on would treat the player's map as absent and save the authored one in its place.
    if (code) {
        throw std::filesystem::filesystem_error("Adventure> The saved map could not be looked for",
                                                levelData_->DirectoryPath() / levelData_->FileName(), code);
    }
    if (!exists) {
        SetLevelData(std::move(initial));
        SaveLevel();
        co_return 0;
    }
    co_return co_await LoadLevelAndMigrateNewZones(std::move(initial));
}

Task<std::int32_t> AdventureLevelDataController::LoadLevelAndMigrateNewZones(
    AdventureLevelData initialLevelData) {
    std::unique_ptr<AdventureLevelData> saved = co_await saver_.Load(*levelData_);
    // The outcome describes the saver's latest load, so it is read directly after the await,
    // before another load can change it.
    if (saver_.LastLoadOutcome() == userdata::UserDataSaver::LoadOutcome::Replaced) {
        // The saver has kept the file aside under another name and logged where.
        Logger::Error(
            "Adventure> The saved map could not be read and was kept aside; the authored map is taken");
        SetLevelData(std::move(initialLevelData));
        SaveLevel();
        co_return 0;
    }
    CompleteAdventureZones(*saved, initialLevelData);
    // With saved zones 1 to 5 and authored zones 1 to 7, zones 6 and 7 are added and the result is
    // 2. With equal counts nothing is added, even if the numbers differ.
    if (saved->ZoneEntities.size() < initialLevelData.ZoneEntities.size()) {
        co_return MigrateNewZones(std::move(*saved), initialLevelData);
    }
    SetLevelData(std::move(*saved));
    co_return 0;
}

// Zones the player already has keep their cells, gates and decorations untouched, so progress
// survives. The field size is taken from the authored map, which also covers the new zones.
std::int32_t AdventureLevelDataController::MigrateNewZones(AdventureLevelData levelData,
                                                           const AdventureLevelData& initialLevelData) {
    levelData.FieldSize = initialLevelData.FieldSize;
    std::int32_t added = 0;
    for (const auto& [zone, cells] : initialLevelData.ZoneEntities) {
        if (levelData.ZoneEntities.contains(zone)) {
            continue;
        }
        levelData.ZoneEntities.insert_or_assign(zone, cells);
        const BaseAdventureEntity* gate = initialLevelData.TryGetZoneGateEntity(zone);
        // Each added zone gets a gate and a decoration list even when the authored map lacks them,
        // which keeps the rule that every zone of cells has both.
        levelData.ZoneGates.insert_or_assign(zone, gate != nullptr ? *gate : BaseAdventureEntity{});
        const auto decorations = initialLevelData.Decorations.find(zone);
        levelData.Decorations.insert_or_assign(zone, decorations != initialLevelData.Decorations.end()
                                                         ? decorations->second
                                                         : std::vector<AdventureDecorationEntity>{});
        ++added;
    }
    SetLevelData(std::move(levelData));
    SaveLevel();
    return added;
}

void AdventureLevelDataController::SaveLevel() {
    isDataChangeAfterStart_ = true;
    levelData_->SetIsDirty(true);
    saver_.RequestSave(levelData_);
    saver_.ForceSave();
}

void AdventureLevelDataController::CalculateBonusRewardsGridPosition(const AdventureLevelData& levelData) {
    if (levelData.ZoneEntities.empty()) {
        Logger::Error("Adventure> The map has no zone; the bonus rewards stand at (0, 0)");
        bonusRewardsGridPosition_ = {};
        return;
    }
    // The last zone by stored order, not by highest number. The map was found not empty above, so
    // stepping back from end() is valid.
    const auto& [zone, cells] = *std::prev(levelData.ZoneEntities.end());
    std::int32_t topY = 0;
    bool any = false;
    for (const auto& [id, cell] : cells) {
        // The flag lets the first cell set the row even when its y is below 0; a last zone without
        // cells leaves topY at 0.
        if (!any || cell.GridPosition.y >= topY) {
            topY = cell.GridPosition.y;
            any = true;
        }
    }
    const BaseAdventureEntity* gate = levelData.TryGetZoneGateEntity(zone);
    if (gate == nullptr) {
        Logger::Error("Adventure> The last zone {} has no gate; the bonus rewards stand in column 0", zone);
    }
    // With cells up to row 23 and the gate in column 5, the rewards stand at (5, 25).
    bonusRewardsGridPosition_ = {gate != nullptr ? gate->GridPosition.x : 0, topY + 2};
}

}  // namespace tobrins::adventure
