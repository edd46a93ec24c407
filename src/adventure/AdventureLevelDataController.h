#pragma once

#include "adventure/AdventureLevelData.h"

namespace tobrins::adventure {

// Holds the player's adventure map while the adventure runs.
//
// Declared here with what the adventure's HUD reads; loading and saving the map come with the
// adventure mode. Until then it holds an empty map.
class AdventureLevelDataController {
public:
    AdventureLevelDataController() = default;
    AdventureLevelDataController(const AdventureLevelDataController&) = delete;
    AdventureLevelDataController& operator=(const AdventureLevelDataController&) = delete;
    virtual ~AdventureLevelDataController() = default;

    virtual const AdventureLevelData& LevelData() const { return levelData_; }

private:
    AdventureLevelData levelData_;
};

}  // namespace tobrins::adventure
