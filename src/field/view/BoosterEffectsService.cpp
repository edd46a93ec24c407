/*
 * Keeps booster visuals in step with the field: a worker's view shows whether a wizard boosts it,
 * and a wizard's view shows its area while it is dragged. Initialize subscribes to drags and to
 * entities coming and going, and Dispose undoes it. The token map records each watched worker with
 * the handler to remove, so a worker is watched once at most.
 */
#include "field/view/BoosterEffectsService.h"

#include "field/EntityClasses.h"
#include "field/Field.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "field/view/IBoosterAreaView.h"
#include "field/view/IBoosterEffectView.h"

namespace tobrins::field::view {

namespace {

using DragEvent = IEntityDragService::DragEvent;

}  // namespace

BoosterEffectsService::BoosterEffectsService(const Field& field, IEntityDragService& entityDragService,
                                             const EntityWorldViewSpawner& entityWorldViewSpawner)
    : field_(field), entityDragService_(entityDragService), entityWorldViewSpawner_(entityWorldViewSpawner) {}

BoosterEffectsService::~BoosterEffectsService() {
    Dispose();
}

void BoosterEffectsService::Initialize() {
    beginDragToken_ = entityDragService_.BeginDrag().Add(
        [this](const std::shared_ptr<Entity>& entity, common::Int2) { ShowArea(entity, true); });
    endDragToken_ = entityDragService_.EndDrag().Add(
        [this](const std::shared_ptr<Entity>& entity, common::Int2) { ShowArea(entity, false); });
    disposable_.Add(field_.EntityAddStream().Subscribe(
        [this](const std::shared_ptr<Entity>& entity) { OnAdded(entity); }));
    disposable_.Add(field_.EntityRemoveStream().Subscribe(
        [this](const Field::Removal& removal) { OnRemoved(removal.first); }));
    // Workers already on the field are not announced by the subscription made above, so they are
    // picked up by hand. OnAdded skips one that is already watched.
    for (const auto& worker : field_.GetAll<Worker>()) {
        OnAdded(worker);
    }
}

void BoosterEffectsService::Dispose() {
    // Resetting each token after removal makes a second call harmless, which matters because the
    // destructor calls this too.
    if (beginDragToken_ != DragEvent::kNoToken) {
        entityDragService_.BeginDrag().Remove(beginDragToken_);
        beginDragToken_ = DragEvent::kNoToken;
    }
    if (endDragToken_ != DragEvent::kNoToken) {
        entityDragService_.EndDrag().Remove(endDragToken_);
        endDragToken_ = DragEvent::kNoToken;
    }
    disposable_.Clear();
    // The map is emptied before the handlers are removed, so the loop walks a local copy that
    // nothing else can change.
    auto watched = std::move(boostTokens_);
    boostTokens_.clear();
    for (auto& [worker, entry] : watched) {
        worker->IsBoostedByWizardChanged().Remove(entry.second);
    }
}

void BoosterEffectsService::OnAdded(const std::shared_ptr<Entity>& entity) {
    auto worker = std::dynamic_pointer_cast<Worker>(entity);
    if (worker == nullptr || boostTokens_.contains(worker.get())) {
        return;
    }
    const auto token =
        worker->IsBoostedByWizardChanged().Add([this](Worker& changed) { ShowBoost(changed); });
    boostTokens_[worker.get()] = {worker, token};
    // A tobrin can arrive already boosted; its view is made before this runs.
    ShowBoost(*worker);
}

void BoosterEffectsService::OnRemoved(const std::shared_ptr<Entity>& entity) {
    auto* worker = dynamic_cast<Worker*>(entity.get());
    // Entities that are not workers and workers that were not watched both end up as the end
    // iterator, so one test covers them.
    const auto found = worker != nullptr ? boostTokens_.find(worker) : boostTokens_.end();
    if (found == boostTokens_.end()) {
        return;
    }
    // The token lives in the map entry, so the handler is removed before the entry is erased.
    worker->IsBoostedByWizardChanged().Remove(found->second.second);
    boostTokens_.erase(found);
}

void BoosterEffectsService::ShowBoost(const Worker& worker) const {
    // A worker without a matching view is skipped; its state is read again at the next change.
    if (const auto view = entityWorldViewSpawner_.Get<IBoosterEffectView>(worker)) {
        view->SetBoosterEffectActive(worker.IsBoostedByWizard());
    }
}

void BoosterEffectsService::ShowArea(const std::shared_ptr<Entity>& entity, bool active) const {
    // Drag events arrive for other entities as well, and only a wizard has an area to show.
    if (dynamic_cast<const Wizard*>(entity.get()) == nullptr) {
        return;
    }
    if (const auto view = entityWorldViewSpawner_.Get<IBoosterAreaView>(*entity)) {
        view->SetBoosterAreaActive(active);
    }
}

}  // namespace tobrins::field::view
