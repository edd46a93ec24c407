#pragma once

#include <map>
#include <memory>
#include <vector>

#include "common/Int2.h"
#include "field/IEntityDragService.h"
#include "platform/reactive/CompositeDisposable.h"

namespace tobrins::field {

class Entity;
class EntityStateChanged;
class Field;
class PathfindingInfoService;
class Wizard;

// Keeps the wizard's boost up to date: a tobrin in the ring of cells around a wizard (corners
// included) mines faster. Neither a held wizard nor a held tobrin boosts or is boosted until it is
// dropped. Active from each level load to the next unload.
class WizardBoostService {
public:
    WizardBoostService(Field& field, IEntityDragService& entityDragService,
                       const PathfindingInfoService& pathfinding, EntityStateChanged& entityStateChanged);
    WizardBoostService(const WizardBoostService&) = delete;
    WizardBoostService& operator=(const WizardBoostService&) = delete;
    ~WizardBoostService();

    void OnLevelLoaded();
    void OnBeforeLevelUnloaded();

private:
    void OnBeginDrag(const std::shared_ptr<Entity>& entity);
    void OnEndDrag(const std::shared_ptr<Entity>& entity);
    void OnEntityChanged(const std::shared_ptr<Entity>& entity);
    void RecalculateBoostAreas();
    void RecalculateBoostState();
    void UnsubscribeDrag();

    platform::reactive::CompositeDisposable disposable_;
    std::map<std::shared_ptr<Wizard>, std::vector<common::Int2>> boostedPositions_;
    Field& field_;
    IEntityDragService& entityDragService_;
    // Held for the scene's construction order; the boost areas are the wizard's neighbour cells.
    [[maybe_unused]] const PathfindingInfoService& pathfinding_;
    EntityStateChanged& entityStateChanged_;
    std::shared_ptr<Entity> dragEntity_;
    IEntityDragService::DragEvent::Token beginDragToken_ = IEntityDragService::DragEvent::kNoToken;
    IEntityDragService::DragEvent::Token endDragToken_ = IEntityDragService::DragEvent::kNoToken;
};

}  // namespace tobrins::field
