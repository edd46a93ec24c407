/*
 * Works out which tobrins stand in a wizard's boost area and tells both sides. Field and drag
 * events all end in OnEntityChanged, which rebuilds the areas when a wizard is concerned and then
 * the boost state of every tobrin. boostedPositions_ carries the areas from the first step to the
 * second, and dragEntity_ names the held entity that both steps leave out. OnLevelLoaded starts
 * the listening and OnBeforeLevelUnloaded stops it.
 */
#include "field/WizardBoostService.h"

#include <algorithm>

#include "field/EntityClasses.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/PathfindingInfoService.h"

namespace tobrins::field {

namespace {

using DragEvent = IEntityDragService::DragEvent;

// False for null as well, since dynamic_cast passes a null pointer through.
bool IsBoostWizard(const Entity* entity) {
    return dynamic_cast<const Wizard*>(entity) != nullptr;
}

bool IsBoostWorker(const Entity* entity) {
    return dynamic_cast<const Worker*>(entity) != nullptr;
}

}  // namespace

WizardBoostService::WizardBoostService(Field& field, IEntityDragService& entityDragService,
                                       const PathfindingInfoService& pathfinding,
                                       EntityStateChanged& entityStateChanged)
    : field_(field),
      entityDragService_(entityDragService),
      pathfinding_(pathfinding),
      entityStateChanged_(entityStateChanged) {}

WizardBoostService::~WizardBoostService() {
    UnsubscribeDrag();
}

void WizardBoostService::OnLevelLoaded() {
    // A second load without an unload in between must not double the listeners.
    OnBeforeLevelUnloaded();
    beginDragToken_ = entityDragService_.BeginDrag().Add(
        [this](const std::shared_ptr<Entity>& entity, common::Int2) { OnBeginDrag(entity); });
    endDragToken_ = entityDragService_.EndDrag().Add(
        [this](const std::shared_ptr<Entity>& entity, common::Int2) { OnEndDrag(entity); });
    const auto changed = [this](const std::shared_ptr<Entity>& entity) { OnEntityChanged(entity); };
    disposable_.Add(field_.EntityAddStream().Subscribe(changed));
    disposable_.Add(field_.EntityRemoveStream().Subscribe(
        [changed](const Field::Removal& removal) { changed(removal.first); }));
    disposable_.Add(field_.EntityMoveStream().Subscribe(changed));
    // Entities already on the field get their boost here, without waiting for an event. The areas
    // come first because the state is computed from them.
    RecalculateBoostAreas();
    RecalculateBoostState();
}

void WizardBoostService::OnBeforeLevelUnloaded() {
    UnsubscribeDrag();
    disposable_.Clear();
    // Lets go of an entity still held at unload, so it is neither kept alive nor left out of the
    // next level's calculation.
    dragEntity_ = nullptr;
}

// Resetting each token makes a repeated call harmless: both the unload and the destructor come
// through here.
void WizardBoostService::UnsubscribeDrag() {
    if (beginDragToken_ != DragEvent::kNoToken) {
        entityDragService_.BeginDrag().Remove(beginDragToken_);
        beginDragToken_ = DragEvent::kNoToken;
    }
    if (endDragToken_ != DragEvent::kNoToken) {
        entityDragService_.EndDrag().Remove(endDragToken_);
        endDragToken_ = DragEvent::kNoToken;
    }
}

void WizardBoostService::OnBeginDrag(const std::shared_ptr<Entity>& entity) {
    // Set before the recalculation, so that picking up a wizard takes the boost from its tobrins
    // at once.
    dragEntity_ = entity;
    OnEntityChanged(entity);
}

void WizardBoostService::OnEndDrag(const std::shared_ptr<Entity>& entity) {
    // Cleared before the recalculation, so the dropped entity counts again at the place where it
    // now stands.
    dragEntity_ = nullptr;
    OnEntityChanged(entity);
}

// A moved tobrin changes no area, so only the state is recomputed for it; other kinds of entity
// cost nothing.
void WizardBoostService::OnEntityChanged(const std::shared_ptr<Entity>& entity) {
    if (IsBoostWizard(entity.get())) {
        RecalculateBoostAreas();
    }
    if (IsBoostWizard(entity.get()) || IsBoostWorker(entity.get())) {
        RecalculateBoostState();
    }
}

void WizardBoostService::RecalculateBoostAreas() {
    boostedPositions_.clear();
    for (const auto& wizard : field_.GetAll<Wizard>()) {
        if (wizard != dragEntity_) {
            boostedPositions_[wizard] =
                PathfindingInfoService::GetBufferZoneWithDiagonalCells(wizard->Cells());
        }
    }
}

// Compares each tobrin's grid position with each area. With a wizard on the single cell (4, 7), a
// tobrin at (5, 8) touches its corner and is boosted, while one at (6, 7) is not.
void WizardBoostService::RecalculateBoostState() {
    // Copies: a listener of a changed tobrin may change the field.
    const auto& allWizards = field_.GetAll<Wizard>();
    const std::vector<std::shared_ptr<Wizard>> wizards(allWizards.begin(), allWizards.end());
    std::map<const Wizard*, std::vector<std::shared_ptr<Worker>>> boosted;
    const auto& allWorkers = field_.GetAll<Worker>();
    const std::vector<std::shared_ptr<Worker>> workers(allWorkers.begin(), allWorkers.end());
    for (const auto& worker : workers) {
        bool isBoosted = false;
        if (worker != dragEntity_) {
            // The search goes on after a hit: a tobrin between two wizards is listed with both,
            // though its flag is set just once.
            for (const auto& [wizard, area] : boostedPositions_) {
                if (std::find(area.begin(), area.end(), worker->GridPosition()) != area.end()) {
                    boosted[wizard.get()].push_back(worker);
                    isBoosted = true;
                }
            }
        }
        // Without this check every recalculation would dispatch a state change for every tobrin,
        // even where nothing changed.
        if (worker->IsBoostedByWizard() != isBoosted) {
            worker->SetIsBoostedByWizard(isBoosted);
            entityStateChanged_.Dispatch(worker);
        }
    }
    // Runs after the loop over the tobrins, so listeners of a wizard's list find the flags already
    // updated. A wizard without tobrins gets an empty list from operator[], which clears its
    // former one.
    for (const auto& wizard : wizards) {
        wizard->SetBoostedWorkers(std::move(boosted[wizard.get()]));
    }
}

}  // namespace tobrins::field
