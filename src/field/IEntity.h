#pragma once

#include <vector>

#include "common/EntityType.h"
#include "common/Int2.h"
#include "platform/engine/Vector3.h"
#include "platform/reactive/Event.h"

namespace tobrins::field {

// Every entity of the mine field. Polymorphic so that callers can ask for an entity's exact kind.
// The other entity interfaces (ILevelEntity, IFillEntity, ...) stand beside this one rather than
// below it, so that an entity has exactly one IEntity and casts from it to a class stay plain.
class IEntity {
public:
    virtual ~IEntity() = default;

    // Called after every assignment of the world position, changed or not.
    virtual platform::reactive::Event<IEntity&>& WorldPositionChanged() = 0;
    virtual const platform::engine::Vector3& WorldPosition() const = 0;
    virtual void SetWorldPosition(const platform::engine::Vector3& position) = 0;
    virtual common::EntityType EntityType() const = 0;
    virtual common::Int2 GridPosition() const = 0;
    virtual const std::vector<common::Int2>& Cells() const = 0;
    virtual bool IsBarrelSource() const = 0;

protected:
    IEntity() = default;
    IEntity(const IEntity&) = default;
    IEntity& operator=(const IEntity&) = default;
};

}  // namespace tobrins::field
