/*
 * Flattens the lists that AllEntities groups by type into one vector of raw pointers; these own
 * nothing, so the entities must outlive them.
 */
#include "adventure/AdventureLevelDataExtensions.h"

namespace tobrins::adventure {

std::vector<const BaseAdventureEntity*> AdventureLevelDataExtensions::ReadAllEntities(
    const AdventureLevelData& levelData) {
    std::vector<const BaseAdventureEntity*> entities;
    for (const auto& [type, list] : levelData.AllEntities()) {
        entities.insert(entities.end(), list.begin(), list.end());
    }
    return entities;
}

}  // namespace tobrins::adventure
