#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "common/IInitializable.h"
#include "field/IEntityDragService.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IDisposable.h"

namespace tobrins::field {
class Entity;
class Field;
class Worker;
}  // namespace tobrins::field

namespace tobrins::field::view {

class EntityWorldViewSpawner;

// Shows the wizard's boost: the boost effect on every boosted tobrin's view, and the wizard's area
// while the player holds the wizard. An entity whose view has no such part shows nothing.
class BoosterEffectsService final : public common::IInitializable<>, public platform::reactive::IDisposable {
public:
    BoosterEffectsService(const Field& field, IEntityDragService& entityDragService,
                          const EntityWorldViewSpawner& entityWorldViewSpawner);
    BoosterEffectsService(const BoosterEffectsService&) = delete;
    BoosterEffectsService& operator=(const BoosterEffectsService&) = delete;
    ~BoosterEffectsService() override;

    void Initialize() override;
    void Dispose() override;

private:
    void OnAdded(const std::shared_ptr<Entity>& entity);
    void OnRemoved(const std::shared_ptr<Entity>& entity);
    void ShowBoost(const Worker& worker) const;
    void ShowArea(const std::shared_ptr<Entity>& entity, bool active) const;

    const Field& field_;
    IEntityDragService& entityDragService_;
    const EntityWorldViewSpawner& entityWorldViewSpawner_;
    platform::reactive::CompositeDisposable disposable_;
    std::map<Worker*, std::pair<std::shared_ptr<Worker>, std::uint64_t>> boostTokens_;
    IEntityDragService::DragEvent::Token beginDragToken_ = IEntityDragService::DragEvent::kNoToken;
    IEntityDragService::DragEvent::Token endDragToken_ = IEntityDragService::DragEvent::kNoToken;
};

}  // namespace tobrins::field::view
