#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "common/EntityType.h"
#include "common/Int2.h"
#include "common/Int2Converter.h"
#include "field/IEntity.h"
#include "platform/device/RandomSource.h"
#include "platform/engine/Vector3.h"
#include "platform/reactive/Event.h"
#include "platform/reflect/TypeBuilder.h"

namespace tobrins::field {

// The base of every field entity: a plain data object whose setters call their handlers at once.
// Entities are kept header-only: the saved level that lists them is read and written by the
// player-data layer, which does not link the field's library.
class Entity : public IEntity {
public:
    ~Entity() override = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // A random identity from 0 to 2147483646.
    static std::int32_t CreateEntityId() {
        return platform::device::RandomSource::Current().NextInt(0, 2147483647);
    }

    std::int32_t Id() const { return id_; }
    void SetId(std::int32_t id) { id_ = id; }

    platform::reactive::Event<IEntity&>& WorldPositionChanged() override { return worldPositionChanged_; }
    const platform::engine::Vector3& WorldPosition() const override { return worldPosition_; }
    void SetWorldPosition(const platform::engine::Vector3& position) override {
        worldPosition_ = position;
        worldPositionChanged_.Invoke(*this);
    }

    // The abstract bases have no kind. Not pure, so that a class derived from a base elsewhere (a test
    // double) stays constructible; the field and the level file never take such a class.
    common::EntityType EntityType() const override {
        throw std::logic_error("an abstract entity class has no entity type");
    }

    common::Int2 GridPosition() const override { return gridPosition_; }
    void SetGridPosition(common::Int2 position) { gridPosition_ = position; }

    // Every covered cell, the anchor among them.
    const std::vector<common::Int2>& Cells() const override { return cells_; }
    void SetCells(std::vector<common::Int2> cells) { cells_ = std::move(cells); }

    bool IsBarrelSource() const override { return isBarrelSource_; }
    void SetIsBarrelSource(bool isBarrelSource) { isBarrelSource_ = isBarrelSource; }

    // Defined with the list of entity classes (field/EntityClasses.h), which every concrete
    // entity header brings in: the closed list of classes a saved entity may name.
    static inline void Describe(platform::reflect::TypeBuilder<Entity>& type);

protected:
    Entity() : id_(CreateEntityId()) {}

private:
    platform::reactive::Event<IEntity&> worldPositionChanged_;
    platform::engine::Vector3 worldPosition_;
    bool isBarrelSource_ = false;
    common::Int2 gridPosition_;
    std::vector<common::Int2> cells_;
    std::int32_t id_ = 0;
};

}  // namespace tobrins::field

TOBRINS_REFLECT_EXTERN(tobrins::field::Entity)
