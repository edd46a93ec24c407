#pragma once

#include <map>
#include <memory>

#include "common/IInitializable.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"

namespace tobrins::platform::world {
class Collider;
}

namespace tobrins::field {
class Entity;
}

namespace tobrins::field::view {

// A world view of an entity as the picking sees it: its collider, or none.
struct EntityColliderEvent {
    std::shared_ptr<Entity> entity;
    platform::world::Collider* collider = nullptr;
};

// Which entity a collider hit by a ray belongs to. It follows the world views as they come and go;
// decorations never count, so a ray that hits one picks nothing.
class EntityColliderService : public common::IInitializable<>, public platform::reactive::IDisposable {
public:
    // The world-view registry's streams of views added and removed.
    EntityColliderService(platform::reactive::Observable<EntityColliderEvent> viewAdded,
                          platform::reactive::Observable<EntityColliderEvent> viewRemoved);
    EntityColliderService(const EntityColliderService&) = delete;
    EntityColliderService& operator=(const EntityColliderService&) = delete;

    void Initialize() override;
    // Drops the subscriptions; the pairs stay.
    void Dispose() override;

    std::shared_ptr<Entity> GetEntityByCollider(const platform::world::Collider* collider) const;

private:
    void OnViewAdded(const EntityColliderEvent& view);
    void OnViewRemoved(const EntityColliderEvent& view);

    platform::reactive::Observable<EntityColliderEvent> viewAdded_;
    platform::reactive::Observable<EntityColliderEvent> viewRemoved_;
    platform::reactive::CompositeDisposable disposable_;
    std::map<const platform::world::Collider*, std::shared_ptr<Entity>> colliderToEntity_;
    std::map<const Entity*, const platform::world::Collider*> entityToCollider_;
};

}  // namespace tobrins::field::view
