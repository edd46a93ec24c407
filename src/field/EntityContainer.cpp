/*
 * Keeps an entity on two sides: cache_ holds membership and the lists by class, grid_ one list per
 * covered cell. Add and Remove change both; AddToPosition and RemoveFromPosition change the grid
 * alone, so an entity can leave its cells and take new ones while it stays a member.
 */
#include "field/EntityContainer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

namespace tobrins::field {

// One flat vector, column after column: with 16 rows the cell (2, 3) has the index 2 * 16 + 3 =
// 35.
EntityContainer::EntityContainer()
    : grid_(static_cast<std::size_t>(StorageSize.x) * static_cast<std::size_t>(StorageSize.y)) {}

const std::vector<std::shared_ptr<Entity>>& EntityContainer::operator[](common::Int2 cell) const {
    if (!IsInStorage(cell)) {
        throw std::out_of_range(fmt::format("the cell {} lies outside the field's storage", cell));
    }
    return grid_[IndexOf(cell)];
}

void EntityContainer::Add(const std::shared_ptr<Entity>& entity) {
    // Checked before the cache is touched: a throw from AddToPosition would come too late and
    // leave a member without cells. Null skips the check and is refused by cache_.Add.
    if (entity) {
        for (const common::Int2& cell : entity->Cells()) {
            if (!IsInStorage(cell)) {
                throw std::out_of_range(fmt::format(
                    "the entity {} covers the cell {} outside the field's storage", entity->Id(), cell));
            }
        }
    }
    cache_.Add(entity);
    AddToPosition(entity);
}

void EntityContainer::Remove(const std::shared_ptr<Entity>& entity) {
    if (!entity || !cache_.Remove(*entity)) {
        return;
    }
    RemoveFromPosition(*entity);
}

void EntityContainer::AddToPosition(const std::shared_ptr<Entity>& entity) {
    for (const common::Int2& cell : entity->Cells()) {
        if (!IsInStorage(cell)) {
            throw std::out_of_range(fmt::format("the cell {} lies outside the field's storage", cell));
        }
    }
    for (const common::Int2& cell : entity->Cells()) {
        grid_[IndexOf(cell)].push_back(entity);
    }
}

void EntityContainer::RemoveFromPosition(const Entity& entity) {
    for (const common::Int2& cell : entity.Cells()) {
        if (!IsInStorage(cell)) {
            continue;
        }
        std::erase_if(grid_[IndexOf(cell)],
                      [&entity](const std::shared_ptr<Entity>& item) { return item.get() == &entity; });
    }
}

}  // namespace tobrins::field
