#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "field/view/EntityEventHandlers.h"
#include "platform/reactive/CompositeDisposable.h"

namespace tobrins::config {
class WorkersAbTestService;
}
namespace tobrins::field {
class Entity;
class EntityStateChanged;
class FilledEntity;
class Wizard;
class Worker;
}  // namespace tobrins::field

namespace tobrins::field::view {

class EntityWorldViewSpawner;
class ISceneObjectProvider;

// Keeps every world view in step with its entity: it moves with the entity, a tobrin carries the
// tool, skin and sound of its level and works or idles with its mining, the wizard casts while it
// boosts, a shaft, gate or portal shows its state and bursts when it becomes ready. It reacts only
// to the entities' events and to the spawner's add and remove streams.
class EntityWorldPresentation {
public:
    // Without an AB-test service, every tobrin has the older look.
    EntityWorldPresentation(const EntityWorldViewSpawner& views, const EntityStateChanged& changes,
                            const config::WorkersAbTestService* abTest);
    EntityWorldPresentation(const EntityWorldPresentation&) = delete;
    EntityWorldPresentation& operator=(const EntityWorldPresentation&) = delete;
    ~EntityWorldPresentation();

    void Initialize();
    // Takes its handlers off the entities that still have views, and its subscriptions.
    void Dispose();

private:
    struct Watch {
        std::shared_ptr<Entity> entity;
        EntityEventHandlers handlers;
        platform::reactive::CompositeDisposable viewSubscriptions;
    };

    void OnViewAdded(const std::shared_ptr<Entity>& entity,
                     const std::shared_ptr<ISceneObjectProvider>& view);
    void OnViewRemoved(const std::shared_ptr<Entity>& entity);
    void OnEntityChanged(const std::shared_ptr<Entity>& entity) const;
    void OnWorldPositionChanged(const Entity& entity) const;
    void OnWorkerLevelChanged(const Entity& entity) const;
    void OnWorkerAnimationNeedsUpdate(const Worker& worker) const;
    void OnWizardAnimationNeedsUpdate(const Wizard& wizard) const;
    void OnIsFilledChanged(const FilledEntity& filled) const;

    const EntityWorldViewSpawner& views_;
    const EntityStateChanged& changes_;
    const config::WorkersAbTestService* abTest_;
    std::unordered_map<const Entity*, std::unique_ptr<Watch>> watches_;
    platform::reactive::CompositeDisposable disposables_;
};

}  // namespace tobrins::field::view
