/*
 * Keeps the level's entities in a container and tells listeners about each add, removal and move.
 * Changes follow one pattern: check the request, update the container, then raise the stream, so a
 * refused request leaves the field as it was and raises nothing. Two bounds are in play: lookups
 * by cell stop at the playable area, while adding and moving are limited by the larger storage. An
 * entity may thus stand on a cell where Get finds nothing, though HasEntity still knows it.
 */
#include "field/Field.h"

#include <algorithm>

#include "common/Constants.h"
#include "common/TypeNames.h"
#include "field/FieldExtensions.h"
#include "platform/log/Logger.h"

namespace tobrins::field {

namespace {

const platform::log::FeatureLog& FieldLog() {
    static const platform::log::FeatureLog log("Field");
    return log;
}

const std::vector<std::shared_ptr<Entity>>& NoEntities() {
    // Static because GetAll returns a reference, which must stay valid after the call.
    static const std::vector<std::shared_ptr<Entity>> none;
    return none;
}

}  // namespace

void Field::SetGridSize(common::Int2 gridSize) {
    const common::Int2 storage = EntityContainer::StorageSize;
    // Each axis is cut on its own: a width of -1 becomes 0 while a fitting height is kept.
    const common::Int2 bounded{std::clamp(gridSize.x, 0, storage.x), std::clamp(gridSize.y, 0, storage.y)};
    if (bounded != gridSize) {
        FieldLog().Error("The field size {} does not fit the grid of {}; the field is {}", gridSize, storage,
                         bounded);
    }
    gridSize_ = bounded;
}

common::Float2 Field::WorldSize() const {
    const auto& cell = common::Constants::Cell::Size;
    const common::Int2 offset = common::Constants::Grid::WorldSizeOffset;
    return {cell.x * static_cast<float>(gridSize_.x + offset.x),
            cell.y * static_cast<float>(gridSize_.y + offset.y)};
}

std::shared_ptr<Entity> Field::Get(common::Int2 cell) const {
    const auto& entities = GetAll(cell);
    return entities.empty() ? nullptr : entities.front();
}

const std::vector<std::shared_ptr<Entity>>& Field::GetAll(common::Int2 cell) const {
    return FieldExtensions::Contains(*this, cell) ? container_[cell] : NoEntities();
}

bool Field::IsFree(common::Int2 cell) const {
    // A cell outside the playable area is not free, even though GetAll shows it as empty.
    return FieldExtensions::Contains(*this, cell) && container_[cell].empty();
}

// Redraws until no other entity shares the id, scanning the whole field for each draw. The entity
// itself is skipped by address, so its own id never counts as taken.
void Field::DrawFreeId(Entity& entity) const {
    const auto taken = [&](std::int32_t id) {
        const auto& all = container_.GetAll<Entity>();
        return std::any_of(all.begin(), all.end(), [&](const std::shared_ptr<Entity>& other) {
            return other.get() != &entity && other->Id() == id;
        });
    };
    while (taken(entity.Id())) {
        entity.SetId(Entity::CreateEntityId());
    }
}

bool Field::AddToField(const std::shared_ptr<Entity>& entity) {
    if (!entity) {
        FieldLog().Error("No entity to add");
        return false;
    }
    const Entity& added = *entity;
    if (container_.HasEntity(added)) {
        FieldLog().Warning("{} {} is on the field already", ClassName(typeid(added)), entity->Id());
        return false;
    }
    // Checked before anything about the entity is changed, so the exception leaves both it and the
    // field untouched.
    if (!EntityContainerCache::IsFieldClass(*entity)) {
        throw std::out_of_range("The field keeps no list for entities of class " + ClassName(typeid(added)));
    }
    const auto& cells = entity->Cells();
    // Every covered cell is tested, not just the anchor, because a larger entity can start inside
    // the storage and reach beyond it.
    if (std::any_of(cells.begin(), cells.end(),
                    [](common::Int2 cell) { return !EntityContainer::IsInStorage(cell); })) {
        FieldLog().Error("{} {} at {} covers cells outside the grid; it is left out",
                         ClassName(typeid(added)), entity->Id(), entity->GridPosition());
        return false;
    }
    // The id must be settled before the entity is stored and announced, as listeners may already
    // pair by it.
    DrawFreeId(*entity);
    const auto& size = common::Constants::Cell::Size;
    const common::Int2 anchor = entity->GridPosition();
    // The added half cell moves the point from the cell's corner to its centre: anchor x 2 gives
    // 2.5 cell widths. Height is always 0, and the grid's y runs along the world's z.
    entity->SetWorldPosition({size.x * static_cast<float>(anchor.x) + size.x * 0.5f, 0.0f,
                              size.y * static_cast<float>(anchor.y) + size.y * 0.5f});
    container_.Add(entity);
    addStream_.OnNext(entity);
    return true;
}

void Field::RemoveFromField(const std::shared_ptr<Entity>& entity, std::int64_t time) {
    if (!entity || !container_.HasEntity(*entity)) {
        FieldLog().Warning("An entity that is not on the field cannot be removed from it");
        return;
    }
    container_.Remove(entity);
    removeStream_.OnNext(Removal{entity, time});
}

void Field::MoveTo(const std::shared_ptr<Entity>& entity, common::Int2 cell) {
    if (!entity || !container_.HasEntity(*entity)) {
        FieldLog().Error("An entity that is not on the field cannot move on it");
        return;
    }
    // The step is measured between anchors and then applied to each cell. Moving an entity on
    // (2,3) and (3,3) to (4,3) gives a step of (2,0) and the cells (4,3) and (5,3).
    const common::Int2 delta = cell - entity->GridPosition();
    if (delta == common::Int2{}) {
        return;
    }
    // The shift is done on a copy, so a cell that fails the check halfway leaves the entity's own
    // list intact.
    std::vector<common::Int2> cells = entity->Cells();
    for (common::Int2& covered : cells) {
        covered += delta;
        if (!EntityContainer::IsInStorage(covered)) {
            const Entity& moved = *entity;
            FieldLog().Error("{} {} cannot move to {}: it would leave the grid", ClassName(typeid(moved)),
                             entity->Id(), cell);
            return;
        }
    }
    // Unlinking comes while the entity still carries its old cells, linking after it has the new
    // ones. Changing the cells first would leave the container looking for it in the wrong places.
    container_.RemoveFromPosition(*entity);
    entity->SetGridPosition(cell);
    entity->SetCells(std::move(cells));
    container_.AddToPosition(entity);
    moveStream_.OnNext(entity);
}

void Field::Swap(const std::shared_ptr<Entity>& first, const std::shared_ptr<Entity>& second) {
    if (!first || !second || !container_.HasEntity(*first) || !container_.HasEntity(*second)) {
        FieldLog().Error("Only two entities on the field can swap places");
        return;
    }
    // Swapping an entity with itself ends here, without a move being announced.
    if (first == second) {
        return;
    }
    container_.RemoveFromPosition(*first);
    container_.RemoveFromPosition(*second);
    // The first entity's place is saved before it is overwritten, or the second would get its own
    // cells back. No storage check is needed, since both cell lists were already in use on the
    // field.
    const common::Int2 firstPosition = first->GridPosition();
    std::vector<common::Int2> firstCells = first->Cells();
    first->SetGridPosition(second->GridPosition());
    first->SetCells(second->Cells());
    second->SetGridPosition(firstPosition);
    second->SetCells(std::move(firstCells));
    container_.AddToPosition(first);
    container_.AddToPosition(second);
    // Both entities are in their new places before either move is announced, so a listener to the
    // first never sees a half-done swap.
    moveStream_.OnNext(first);
    moveStream_.OnNext(second);
}

std::string Field::ClassName(const std::type_info& type) {
    return common::TypeNames::ShortName(type);
}

}  // namespace tobrins::field
