#pragma once

#include <memory>
#include <vector>

#include "field/LevelData.h"

namespace tobrins::field {

// The bridge between a level record and the field.
struct LevelDataExtensions {
    // Appends each entity, in the given order, to the list of its kind, and returns the record. An
    // entity of a kind without a list fails with std::out_of_range; the entities before it stay.
    static LevelData& WriteEntities(LevelData& levelData,
                                    const std::vector<std::shared_ptr<Entity>>& entities);
    // Every entity of the 29 lists, list by list in their order, each list in its own order: the
    // order in which a level is placed on the field (decorations first, the wizard last).
    static std::vector<std::shared_ptr<Entity>> ReadEntities(const LevelData& levelData);
};

}  // namespace tobrins::field
