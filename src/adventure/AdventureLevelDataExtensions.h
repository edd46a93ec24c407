#pragma once

#include <vector>

#include "adventure/AdventureLevelData.h"
#include "adventure/BaseAdventureEntity.h"

namespace tobrins::adventure {

class AdventureLevelDataExtensions {
public:
    // Every entity of AllEntities as one sequence, in its order.
    static std::vector<const BaseAdventureEntity*> ReadAllEntities(const AdventureLevelData& levelData);
};

}  // namespace tobrins::adventure
