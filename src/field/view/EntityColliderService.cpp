/*
 * Keeps two maps, collider to entity and entity to collider, in step with the streams of views
 * added and removed. Picking reads the first; the second lets a removal find its collider from the
 * entity alone. The first map shares ownership of the entity, which keeps the plain pointer keys
 * of the second valid while a pair is stored.
 */
#include "field/view/EntityColliderService.h"

#include <utility>

#include "field/Decoration.h"
#include "field/Entity.h"

namespace tobrins::field::view {

namespace {

// Compares the exact runtime type, so a class derived from Decoration would not count as one.
bool IsDecoration(const Entity& entity) {
    return typeid(entity) == typeid(Decoration);
}

}  // namespace

EntityColliderService::EntityColliderService(platform::reactive::Observable<EntityColliderEvent> viewAdded,
                                             platform::reactive::Observable<EntityColliderEvent> viewRemoved)
    : viewAdded_(std::move(viewAdded)), viewRemoved_(std::move(viewRemoved)) {}

void EntityColliderService::Initialize() {
    disposable_.Add(viewAdded_.Subscribe([this](const EntityColliderEvent& view) { OnViewAdded(view); }));
    disposable_.Add(viewRemoved_.Subscribe([this](const EntityColliderEvent& view) { OnViewRemoved(view); }));
}

void EntityColliderService::Dispose() {
    disposable_.Clear();
}

void EntityColliderService::OnViewAdded(const EntityColliderEvent& view) {
    if (view.entity == nullptr || view.collider == nullptr || IsDecoration(*view.entity)) {
        return;
    }
    // The maps stay each other's inverse: a collider or an entity seen again drops its old pair.
    if (const auto old = entityToCollider_.find(view.entity.get()); old != entityToCollider_.end()) {
        colliderToEntity_.erase(old->second);
    }
    if (const auto old = colliderToEntity_.find(view.collider); old != colliderToEntity_.end()) {
        entityToCollider_.erase(old->second.get());
    }
    // If entity E comes again with collider B after A, A's pair has been erased above, so a hit on
    // A no longer finds E.
    colliderToEntity_[view.collider] = view.entity;
    entityToCollider_[view.entity.get()] = view.collider;
}

void EntityColliderService::OnViewRemoved(const EntityColliderEvent& view) {
    if (view.entity == nullptr || IsDecoration(*view.entity)) {
        return;
    }
    // Goes by the stored collider, not the event's, so a removal may come without one.
    const auto found = entityToCollider_.find(view.entity.get());
    if (found == entityToCollider_.end()) {
        return;
    }
    colliderToEntity_.erase(found->second);
    entityToCollider_.erase(found);
}

std::shared_ptr<Entity> EntityColliderService::GetEntityByCollider(
    const platform::world::Collider* collider) const {
    // A null collider is never stored, so it gives null like an unknown one.
    const auto found = colliderToEntity_.find(collider);
    return found == colliderToEntity_.end() ? nullptr : found->second;
}

}  // namespace tobrins::field::view
