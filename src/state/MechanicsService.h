#pragma once

#include "userdata/IMagicLevelResourceProvider.h"
#include "userdata/IMechanicsDataProvider.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::balance {
class IItemsAndMagicConfigs;
}

namespace tobrins::state {

// Opens the magic level and the offerwall once the main game's level reaches them. The locks
// only ever open; nothing here saves: the dirty record goes with the next save of the global
// records.
class MechanicsService {
public:
    // globalConfigs: the global configs, asked again at every check because a reload replaces
    // them. persistent is the mode container's persistent record; it is read only in the main game.
    MechanicsService(userdata::IMechanicsDataProvider& mechanics,
                     const balance::IItemsAndMagicConfigs& globalConfigs,
                     userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                     userdata::IMagicLevelResourceProvider& magicLevel);
    MechanicsService(const MechanicsService&) = delete;
    MechanicsService& operator=(const MechanicsService&) = delete;

    // Scheduled by the level-loaded fan-out once the level's entities are in place.
    void OnLevelLoaded();

    void UnlockMagicLevelIfRequired();
    void UnlockOfferwallIfRequired();

    // The level number (index + 1) of the main game from which the offerwall is open.
    static constexpr int OfferwallUnlockLevel = 7;

private:
    // The main game's level number.
    int LevelNumber() const;

    userdata::IMechanicsDataProvider& mechanics_;
    const balance::IItemsAndMagicConfigs& globalConfigs_;
    userdata::IUserDataProxy<userdata::PersistentData>& persistent_;
    userdata::IMagicLevelResourceProvider& magicLevel_;
};

}  // namespace tobrins::state
