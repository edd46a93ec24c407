/*
 * Finds the entity under a screen point in two stages: first through the colliders the camera hits
 * there, then through the grid cell under the point. Both collider picks fall back to PickInCell
 * when no hit gives an entity of the wanted kind.
 */
#include "field/view/InputEntityProvider.h"

#include <cmath>
#include <vector>

#include "common/Constants.h"
#include "field/Field.h"
#include "field/view/CameraService.h"
#include "field/view/EntityColliderService.h"

namespace tobrins::field::view {

// A priority match beats earlier ordinary hits: if A passes only kind and a later B passes both
// tests, B is returned, and without B it is A. An entity that fails kind is never tested for
// priority.
std::shared_ptr<Entity> InputEntityProvider::PickWithPriority(platform::ui::Vector2 screenPosition, Kind kind,
                                                              Kind priority) const {
    std::vector<platform::world::Collider*> colliders;
    std::shared_ptr<Entity> first;
    if (camera_.TryGetMultipleColliders(screenPosition, colliders, kPriorityHits)) {
        for (const auto* collider : colliders) {
            auto entity = colliders_.GetEntityByCollider(collider);
            if (entity == nullptr || !kind(*entity)) {
                continue;
            }
            if (priority(*entity)) {
                return entity;
            }
            if (first == nullptr) {
                first = std::move(entity);
            }
        }
    }
    return first != nullptr ? first : PickInCell(screenPosition, kind);
}

std::shared_ptr<Entity> InputEntityProvider::PickSingle(platform::ui::Vector2 screenPosition,
                                                        Kind kind) const {
    platform::world::Collider* collider = nullptr;
    if (camera_.TryGetCollider(screenPosition, collider)) {
        // Only one collider is considered; if its entity is of another kind, the search moves to
        // the cell and not to colliders behind it.
        if (auto entity = colliders_.GetEntityByCollider(collider); entity != nullptr && kind(*entity)) {
            return entity;
        }
    }
    return PickInCell(screenPosition, kind);
}

std::shared_ptr<Entity> InputEntityProvider::PickInCell(platform::ui::Vector2 screenPosition,
                                                        Kind kind) const {
    const auto point = camera_.ProjectScreenPointOnLevelPlane(screenPosition);
    if (!point.has_value()) {
        return nullptr;
    }
    const auto& size = common::Constants::Cell::Size;
    // Rounding down matters left of or below the origin: with a cell size of 1, x = -0.3 belongs
    // to cell -1, while a plain cast would give 0.
    const common::Int2 cell{static_cast<std::int32_t>(std::floor(point->x / size.x)),
                            static_cast<std::int32_t>(std::floor(point->z / size.y))};
    // With several matches in the cell, the first in the field's order wins.
    for (const auto& entity : field_.GetAll(cell)) {
        if (kind(*entity)) {
            return entity;
        }
    }
    return nullptr;
}

}  // namespace tobrins::field::view
