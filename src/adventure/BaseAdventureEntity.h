#pragma once

#include "platform/reflect/ExternType.h"

#include <string>
#include <vector>

#include "adventure/AdventureEntityState.h"
#include "common/EntityType.h"
#include "common/Int2.h"
#include "common/Int2Converter.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::adventure {

// One thing on the adventure map: a zone's gate as it stands, and the base of cells and decorations.
class BaseAdventureEntity {
public:
    BaseAdventureEntity() = default;
    BaseAdventureEntity(const BaseAdventureEntity&) = default;
    BaseAdventureEntity(BaseAdventureEntity&&) = default;
    BaseAdventureEntity& operator=(const BaseAdventureEntity&) = default;
    BaseAdventureEntity& operator=(BaseAdventureEntity&&) = default;
    virtual ~BaseAdventureEntity() = default;

    AdventureEntityState State = AdventureEntityState::Locked;
    common::EntityType EntityType = common::EntityType::AdventureGate;
    common::Int2 GridPosition;
    // The grid cells it covers, as authored.
    std::vector<common::Int2> Cells;

    // "x_y" of its grid position; written to the file for readers of it, never read back.
    std::string LocalId() const;
    // Where a cell of the next zone that touches this one lies: two rows above.
    common::Int2 ExpectedNeighborPositionInNextZone() const { return {GridPosition.x, GridPosition.y + 2}; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<BaseAdventureEntity>& type) {
        type.Name("BaseAdventureEntity")
            .Tag("Runtime.Adventure.Data.BaseAdventureEntity, Runtime")
            .Field("State", &BaseAdventureEntity::State)
            .Field("EntityType", &BaseAdventureEntity::EntityType)
            .Field("GridPosition", &BaseAdventureEntity::GridPosition)
            .Field("Cells", &BaseAdventureEntity::Cells)
            .Property("LocalId", [](const BaseAdventureEntity& entity) { return entity.LocalId(); });
    }
};

}  // namespace tobrins::adventure

TOBRINS_REFLECT_EXTERN(tobrins::adventure::BaseAdventureEntity)
