#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "common/Constants.h"
#include "common/Int2.h"
#include "field/EntityContainerCache.h"

namespace tobrins::field {

// The storage of the field: a list of entities per cell of the full 11 by 16 grid, whatever the
// level's size, and the entities by class.
class EntityContainer {
public:
    static constexpr common::Int2 StorageSize = common::Constants::Grid::MaxSize;

    EntityContainer();

    static bool IsInStorage(common::Int2 cell) {
        return cell.x >= 0 && cell.y >= 0 && cell.x < StorageSize.x && cell.y < StorageSize.y;
    }

    // The cell's list. A cell outside the storage is a programming error: std::out_of_range.
    const std::vector<std::shared_ptr<Entity>>& operator[](common::Int2 cell) const;

    bool HasEntity(const Entity& entity) const { return cache_.Contains(entity); }

    // Into its class's list, the list of all, then the list of every cell of its Cells, in that
    // order. An entity of a class the field has no list for throws std::out_of_range, and one with a
    // cell outside the storage std::out_of_range as well; neither changes anything.
    void Add(const std::shared_ptr<Entity>& entity);
    // Out of every list, the cells by its current Cells; one that is not there changes nothing.
    void Remove(const std::shared_ptr<Entity>& entity);
    // Only the cell part of Add and Remove.
    void AddToPosition(const std::shared_ptr<Entity>& entity);
    void RemoveFromPosition(const Entity& entity);

    template <typename T>
    decltype(auto) GetAll() const {
        return cache_.OfType<T>();
    }

    // Entities of class T whose anchor row lies in startY <= y < endY, in the order of GetAll<T>,
    // written to the front of the buffer, which is returned filled that far. The buffer's last slot
    // is never filled. Allocates nothing.
    template <typename T>
    std::span<std::shared_ptr<T>> Slice(std::int32_t startY, std::int32_t endY,
                                        std::span<std::shared_ptr<T>> buffer) const {
        const std::size_t limit = buffer.empty() ? 0 : buffer.size() - 1;
        std::size_t count = 0;
        const auto visit = [&](const std::shared_ptr<T>& entity) {
            const std::int32_t y = entity->GridPosition().y;
            if (y >= endY || y < startY) {
                return true;
            }
            if (count == limit) {
                return false;
            }
            buffer[count++] = entity;
            return true;
        };
        if constexpr (EntityContainerCache::HasListFor<T> || std::is_same_v<T, Entity>) {
            for (const std::shared_ptr<T>& entity : cache_.OfType<T>()) {
                if (!visit(entity)) {
                    break;
                }
            }
        } else {
            for (const std::shared_ptr<Entity>& entity : cache_.All()) {
                if (auto* typed = dynamic_cast<T*>(entity.get())) {
                    // Shares ownership with the field's pointer, so no control block is made.
                    if (!visit(std::shared_ptr<T>(entity, typed))) {
                        break;
                    }
                }
            }
        }
        return buffer.first(count);
    }

private:
    static std::size_t IndexOf(common::Int2 cell) {
        return static_cast<std::size_t>(cell.x) * static_cast<std::size_t>(StorageSize.y) +
               static_cast<std::size_t>(cell.y);
    }

    std::vector<std::vector<std::shared_ptr<Entity>>> grid_;
    EntityContainerCache cache_;
};

}  // namespace tobrins::field
