/*
 * Moves entities between a flat sequence and a level's per-kind lists, using the wrappers from
 * LevelData::All in both directions.
 */
#include "field/LevelDataExtensions.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace tobrins::field {

LevelData& LevelDataExtensions::WriteEntities(LevelData& levelData,
                                              const std::vector<std::shared_ptr<Entity>>& entities) {
    auto lists = levelData.All();
    for (const std::shared_ptr<Entity>& entity : entities) {
        // The pointer is used unchecked, so the input must hold no null entities, whereas
        // ReadEntities skips empty slots.
        const common::EntityType kind = entity->EntityType();
        const auto found = std::find_if(lists.begin(), lists.end(),
                                        [kind](const auto& entry) { return entry.first == kind; });
        if (found == lists.end()) {
            throw std::out_of_range("A level has no list for entities of kind " +
                                    std::to_string(static_cast<std::int32_t>(kind)));
        }
        // Writes into the record itself, since the wrapper points at its vector. An entity whose
        // class does not fit the list for its kind throws std::invalid_argument.
        found->second.Append(entity);
    }
    return levelData;
}

std::vector<std::shared_ptr<Entity>> LevelDataExtensions::ReadEntities(const LevelData& levelData) {
    std::vector<std::shared_ptr<Entity>> entities;
    // All hands out the lists for writing too; they are only read here.
    for (const auto& [kind, list] : const_cast<LevelData&>(levelData).All()) {
        for (std::size_t index = 0; index < list.Size(); ++index) {
            // Empty slots are dropped: lists {a, null} and {b} give a, b.
            if (std::shared_ptr<Entity> entity = list.At(index)) {
                entities.push_back(std::move(entity));
            }
        }
    }
    return entities;
}

}  // namespace tobrins::field
