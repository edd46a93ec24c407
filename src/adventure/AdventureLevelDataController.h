#pragma once

#include <cstdint>
#include <memory>

#include "adventure/AdventureLevelData.h"
#include "common/Int2.h"
#include "platform/task/Task.h"

namespace tobrins::userdata {
class UserDataSaver;
}  // namespace tobrins::userdata

namespace tobrins::adventure {

class IAdventureMapSource;
class IAdventureProgressProvider;

// Owns the player's adventure map while the adventure is open, and is the one writer of its file.
//
// The first visit saves the authored map (old or new, by the progress record's UseOldMapAndRewards)
// as the player's; later visits read the player's "adventureLevel.json" and add at its end the zones
// the authored map has gained since, compared by count only. A player's file that cannot be used is
// kept aside by the saver under another name, reported, and the authored map is taken in its place.
// One controller per visit.
class AdventureLevelDataController {
public:
    // Holds an empty map until Initialize.
    AdventureLevelDataController(const IAdventureMapSource& levelDataContainer,
                                 userdata::UserDataSaver& saver,
                                 IAdventureProgressProvider& progressProvider);
    AdventureLevelDataController(const AdventureLevelDataController&) = delete;
    AdventureLevelDataController& operator=(const AdventureLevelDataController&) = delete;
    virtual ~AdventureLevelDataController() = default;

    const AdventureLevelData& LevelData() const { return *levelData_; }
    AdventureLevelData& LevelData() { return *levelData_; }
    void SetLevelData(AdventureLevelData levelData);

    // Where the compass bonus rewards stand: two rows above the last zone, in its gate's column;
    // (0, 0) until Initialize.
    common::Int2 BonusRewardsGridPosition() const { return bonusRewardsGridPosition_; }
    // The map was saved since this visit began.
    bool IsDataChangeAfterStart() const { return isDataChangeAfterStart_; }
    void SetIsDataChangeAfterStart(bool value) { isDataChangeAfterStart_ = value; }

    // Prepares the map; the number of zones added to the player's map on this visit.
    platform::task::Task<std::int32_t> Initialize();
    platform::task::Task<std::int32_t> InitializeLevelData();
    platform::task::Task<std::int32_t> LoadLevelAndMigrateNewZones(AdventureLevelData initialLevelData);
    std::int32_t MigrateNewZones(AdventureLevelData levelData, const AdventureLevelData& initialLevelData);

    // Writes the map now.
    void SaveLevel();
    void CalculateBonusRewardsGridPosition(const AdventureLevelData& levelData);

private:
    const IAdventureMapSource& levelDataContainer_;
    userdata::UserDataSaver& saver_;
    IAdventureProgressProvider& progressProvider_;
    std::shared_ptr<AdventureLevelData> levelData_ = std::make_shared<AdventureLevelData>();
    common::Int2 bonusRewardsGridPosition_;
    bool isDataChangeAfterStart_ = false;
};

}  // namespace tobrins::adventure
