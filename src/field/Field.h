#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "common/Float2.h"
#include "common/Int2.h"
#include "field/EntityContainer.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace tobrins::field {

// The grid of the current level and the one place where its entities live. It does not own them:
// removing one only unlinks it. Every change is announced after the field has been updated, so a
// subscriber sees the new state.
class Field {
public:
    using Removal = std::pair<std::shared_ptr<Entity>, std::int64_t>;

    Field() = default;
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    // The level's size in cells; the full storage until a level sets it. A size beyond the storage
    // (or below zero) is cut to it, with an error logged: cells outside the storage do not exist.
    common::Int2 GridSize() const { return gridSize_; }
    void SetGridSize(common::Int2 gridSize);
    // The size of the world around the grid, in world units: two rows more than the grid.
    common::Float2 WorldSize() const;

    EntityContainer& Container() { return container_; }
    const EntityContainer& Container() const { return container_; }

    platform::reactive::Observable<std::shared_ptr<Entity>> EntityAddStream() const { return addStream_; }
    // The entity and the removal time the caller gave (Unix seconds of the server clock).
    platform::reactive::Observable<Removal> EntityRemoveStream() const { return removeStream_; }
    // Once per moved entity.
    platform::reactive::Observable<std::shared_ptr<Entity>> EntityMoveStream() const { return moveStream_; }

    // The entities of class T (see EntityContainerCache::OfType): a live list for the field's own
    // classes and Entity, so a caller that removes entities while walking it copies it first.
    template <typename T>
    decltype(auto) GetAll() const {
        return container_.GetAll<T>();
    }

    template <typename T, typename Predicate>
    std::vector<std::shared_ptr<T>> GetAll(Predicate predicate) const {
        std::vector<std::shared_ptr<T>> result;
        for (const auto& entity : GetAll<T>()) {
            if (predicate(*entity)) {
                result.push_back(entity);
            }
        }
        return result;
    }

    // The first entity of class T; std::runtime_error "Entity of type T not found" when none is.
    template <typename T>
    std::shared_ptr<T> Get() const {
        std::shared_ptr<T> entity;
        if (!TryGet<T>(entity)) {
            throw std::runtime_error("Entity of type " + ClassName(typeid(T)) + " not found");
        }
        return entity;
    }

    // The first entity of class T that passes; std::runtime_error "Object of type T not found".
    template <typename T, typename Predicate>
    std::shared_ptr<T> Get(Predicate predicate) const {
        for (const auto& entity : GetAll<T>()) {
            if (predicate(*entity)) {
                return entity;
            }
        }
        throw std::runtime_error("Object of type " + ClassName(typeid(T)) + " not found");
    }

    template <typename T>
    bool TryGet(std::shared_ptr<T>& entity) const {
        const auto& all = GetAll<T>();
        if (all.empty()) {
            return false;
        }
        entity = all.front();
        return true;
    }

    template <typename T>
    std::span<std::shared_ptr<T>> Slice(std::int32_t startY, std::int32_t endY,
                                        std::span<std::shared_ptr<T>> buffer) const {
        return container_.Slice<T>(startY, endY, buffer);
    }

    // The first entity of the cell, or none; none for any cell outside the playable area.
    std::shared_ptr<Entity> Get(common::Int2 cell) const;
    // The cell's entities in the order they came (live), inside the playable area only: an empty
    // list for a wall cell whatever stands there.
    const std::vector<std::shared_ptr<Entity>>& GetAll(common::Int2 cell) const;
    // Inside the playable area and nothing on it.
    bool IsFree(common::Int2 cell) const;
    bool HasEntity(const Entity& entity) const { return container_.HasEntity(entity); }

    // Places the entity at the centre of its anchor cell, stores it and announces it. An entity
    // whose Id another one on the field already has draws a new one, since features pair entities
    // by Id. An entity with a cell outside the storage, or one on the field already, is refused with
    // a log line: false, and nothing changes. An entity of a class the field keeps no list for throws
    // std::out_of_range.
    bool AddToField(const std::shared_ptr<Entity>& entity);
    // Unlinks the entity and announces it with the given time. An entity that is not on the field is
    // not announced.
    void RemoveFromField(const std::shared_ptr<Entity>& entity, std::int64_t time);
    // Shifts the anchor and every cell by the same step, keeping the entity's shape; nothing happens
    // for a move onto its own anchor. The world position stays: the view walks there. A move that
    // would leave the storage, or of an entity not on the field, is refused with an error logged.
    void MoveTo(const std::shared_ptr<Entity>& entity, common::Int2 cell);
    // The two exchange their anchors and cell lists; both moves are announced, the first first.
    void Swap(const std::shared_ptr<Entity>& first, const std::shared_ptr<Entity>& second);

private:
    static std::string ClassName(const std::type_info& type);
    void DrawFreeId(Entity& entity) const;

    common::Int2 gridSize_ = common::Constants::Grid::MaxSize;
    EntityContainer container_;
    platform::reactive::Subject<std::shared_ptr<Entity>> addStream_;
    platform::reactive::Subject<Removal> removeStream_;
    platform::reactive::Subject<std::shared_ptr<Entity>> moveStream_;
};

}  // namespace tobrins::field
