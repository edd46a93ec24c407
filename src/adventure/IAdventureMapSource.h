#pragma once

#include "adventure/AdventureLevelData.h"
#include "platform/task/Task.h"

namespace tobrins::adventure {

// Where the authored adventure maps come from (the level data container of the mine's levels).
class IAdventureMapSource {
public:
    virtual ~IAdventureMapSource() = default;

    // The old map, or the new one; fails when it cannot be loaded or read.
    virtual platform::task::Task<AdventureLevelData> LoadAdventureLevelData(bool loadOldMap) const = 0;
};

}  // namespace tobrins::adventure
