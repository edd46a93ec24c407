/*
 * Turns events of entities and of the view spawner into calls on world views. Initialize
 * subscribes to the three streams; an added view gets a Watch in watches_ holding the handlers on
 * its entity, and a removed view takes its Watch along. The handlers look the view up anew through
 * views_.Get and do nothing when it is missing, so the spawner has to be able to return a view by
 * the time it announces it. Events report changes alone, hence the position, worker and wizard
 * handlers are also run once when a view is added.
 */
#include "field/view/EntityWorldPresentation.h"

#include <typeinfo>

#include "field/Entity.h"
#include "field/EntityStateChanged.h"
#include "field/FilledEntity.h"
#include "field/IActivatedEntity.h"
#include "field/Portal.h"
#include "field/Wizard.h"
#include "field/Worker.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "field/view/IFilledEntityEffectProvider.h"
#include "field/view/IStatePresenter.h"
#include "field/view/ITransformProvider.h"
#include "field/view/VisualStateExtensions.h"
#include "field/view/WeaponTypeExtensions.h"
#include "field/view/WizardEntityWorldView.h"
#include "field/view/WorkerEntityLookAt.h"
#include "field/view/WorkerEntityWorldView.h"
#include "platform/engine/Transform.h"

namespace tobrins::field::view {
namespace {

// Idle tobrins and wizards face the player; a boosting wizard faces its tobrins up the field.
constexpr platform::engine::Vector3 TowardsThePlayer{0.0f, 0.0f, -1.0f};
constexpr platform::engine::Vector3 UpTheField{0.0f, 0.0f, 1.0f};

// Compares the dynamic type, so a subclass of T does not match, which dynamic_cast would let
// through.
template <typename T>
bool IsExactlyA(const Entity& entity) {
    return typeid(entity) == typeid(T);
}

}  // namespace

EntityWorldPresentation::EntityWorldPresentation(const EntityWorldViewSpawner& views,
                                                 const EntityStateChanged& changes,
                                                 const config::WorkersAbTestService* abTest)
    : views_(views), changes_(changes), abTest_(abTest) {}

EntityWorldPresentation::~EntityWorldPresentation() {
    Dispose();
}

// The lambdas capture this, so the subscriptions must end before the object does; the destructor
// sees to that through Dispose.
void EntityWorldPresentation::Initialize() {
    disposables_.Add(changes_.EntityChangeStream().Subscribe(
        [this](const std::shared_ptr<Entity>& entity) { OnEntityChanged(entity); }));
    disposables_.Add(views_.ViewAddStream().Subscribe(
        [this](const EntityWorldViewSpawner::ViewPair& added) { OnViewAdded(added.first, added.second); }));
    disposables_.Add(views_.ViewRemoveStream().Subscribe(
        [this](const std::shared_ptr<Entity>& entity) { OnViewRemoved(entity); }));
}

void EntityWorldPresentation::Dispose() {
    // The streams go first, so no view can be added while the watches are taken down. A second
    // call, such as the destructor's after an explicit one, finds nothing left to clear.
    disposables_.Clear();
    for (auto& [entity, watch] : watches_) {
        watch->handlers.Clear();
        watch->viewSubscriptions.Clear();
    }
    watches_.clear();
}

void EntityWorldPresentation::OnViewAdded(const std::shared_ptr<Entity>& entity,
                                          const std::shared_ptr<ISceneObjectProvider>& view) {
    if (entity == nullptr || view == nullptr) {
        return;
    }
    // A view made again for the same entity replaces the handlers of the one before.
    OnViewRemoved(entity);
    auto watch = std::make_unique<Watch>();
    // The watch shares ownership of the entity, which keeps the raw map key and the worker pointer
    // captured below valid while it exists. As the first member of Watch it is also destroyed
    // last, after the handlers and subscriptions.
    watch->entity = entity;
    EntityEventHandlers& handlers = watch->handlers;

    handlers.Add(entity->WorldPositionChanged(),
                 [this](IEntity& moved) { OnWorldPositionChanged(static_cast<Entity&>(moved)); });
    // The event tells of later moves; this call brings the view to where the entity already is.
    OnWorldPositionChanged(*entity);

    const ISceneObjectProvider& shown = *view;
    // Entity and view must both be exactly the worker classes: the static_pointer_cast below
    // relies on this check of the view. typeid is given a reference, since on the pointer it would
    // yield the static type.
    if (auto* worker = dynamic_cast<Worker*>(entity.get());
        worker != nullptr && IsExactlyA<Worker>(*entity) && typeid(shown) == typeid(WorkerEntityWorldView)) {
        handlers.Add(worker->LevelChanged(), [this](ILevelEntity& levelled) {
            OnWorkerLevelChanged(dynamic_cast<Entity&>(levelled));
        });
        handlers.Add(worker->IsMiningChanged(),
                     [this](Worker& changed) { OnWorkerAnimationNeedsUpdate(changed); });
        // Tool, skin and sound are set before the loop is chosen, so the first animation meets the
        // look of the current level.
        OnWorkerLevelChanged(*worker);
        OnWorkerAnimationNeedsUpdate(*worker);
        // A change of tool changes the loop: it delivers the current tool at once.
        const auto workerView = std::static_pointer_cast<WorkerEntityWorldView>(view);
        watch->viewSubscriptions.Add(workerView->WeaponTypeValue().Subscribe(
            [this, worker](const WeaponType&) { OnWorkerAnimationNeedsUpdate(*worker); }));
    }

    // No first call here, unlike the other handlers: an entity already filled when its view
    // appears gives no burst.
    if (auto* filled = dynamic_cast<FilledEntity*>(entity.get());
        filled != nullptr &&
        (dynamic_cast<IActivatedEntity*>(entity.get()) != nullptr || IsExactlyA<Portal>(*entity))) {
        handlers.Add(filled->IsFilledChanged(),
                     [this](FilledEntity& changed) { OnIsFilledChanged(changed); });
    }

    if (auto* wizard = dynamic_cast<Wizard*>(entity.get());
        wizard != nullptr && IsExactlyA<Wizard>(*entity)) {
        handlers.Add(wizard->BoostedWorkersChanged(),
                     [this](Wizard& changed) { OnWizardAnimationNeedsUpdate(changed); });
        OnWizardAnimationNeedsUpdate(*wizard);
    }
    // OnViewRemoved above has already cleared an older entry for this key, so no attached handlers
    // are overwritten.
    watches_.insert_or_assign(entity.get(), std::move(watch));
}

void EntityWorldPresentation::OnViewRemoved(const std::shared_ptr<Entity>& entity) {
    if (entity == nullptr) {
        return;
    }
    const auto found = watches_.find(entity.get());
    if (found == watches_.end()) {
        return;
    }
    // Moved out of the map before clearing, so the entry is already gone while the handlers are
    // detached. The watch's hold on the entity ends when this function returns.
    const std::unique_ptr<Watch> watch = std::move(found->second);
    watches_.erase(found);
    watch->handlers.Clear();
    watch->viewSubscriptions.Clear();
}

void EntityWorldPresentation::OnEntityChanged(const std::shared_ptr<Entity>& entity) const {
    if (entity == nullptr) {
        return;
    }
    // Needs no watch: it serves any entity whose view implements IStatePresenter and skips the
    // others.
    if (const auto presenter = views_.Get<IStatePresenter>(*entity)) {
        presenter->ShowState(VisualStateExtensions::AsVisualState(entity.get()));
    }
}

void EntityWorldPresentation::OnWorldPositionChanged(const Entity& entity) const {
    if (const auto transform = views_.Get<ITransformProvider>(entity)) {
        transform->Transform().SetPosition(entity.WorldPosition());
    }
}

void EntityWorldPresentation::OnWorkerLevelChanged(const Entity& entity) const {
    const auto* worker = dynamic_cast<const Worker*>(&entity);
    const auto view = views_.Get<WorkerEntityWorldView>(entity);
    if (worker == nullptr || view == nullptr) {
        return;
    }
    // Tool and sound depend on the worker and the AB test, the skin call on the level alone;
    // abTest_ may be null.
    view->SetWeapon(WeaponTypeExtensions::GetWeapon(*worker, abTest_));
    view->UpdateSkin(worker->Level());
    view->SetSound(WeaponTypeExtensions::GetSound(*worker, abTest_));
}

void EntityWorldPresentation::OnWorkerAnimationNeedsUpdate(const Worker& worker) const {
    const auto view = views_.Get<WorkerEntityWorldView>(worker);
    if (view == nullptr) {
        return;
    }
    if (worker.IsMining()) {
        // Turning towards the rock is the mining's.
        view->PlayHitAnimation();
        return;
    }
    view->LookAt().PlayRotateAnimation(TowardsThePlayer);
    view->PlayIdleAnimation();
}

void EntityWorldPresentation::OnWizardAnimationNeedsUpdate(const Wizard& wizard) const {
    const auto view = views_.Get<WizardEntityWorldView>(wizard);
    if (view == nullptr) {
        return;
    }
    // One boosted worker is enough for the action animation; once the list is empty the wizard
    // turns back and idles.
    if (!wizard.BoostedWorkers().empty()) {
        view->PlayActionAnimation();
        view->LookAt().PlayRotateAnimation(UpTheField);
        return;
    }
    view->LookAt().PlayRotateAnimation(TowardsThePlayer);
    view->PlayIdleAnimation();
}

void EntityWorldPresentation::OnIsFilledChanged(const FilledEntity& filled) const {
    if (!filled.IsFilled()) {
        return;
    }
    const auto* activated = dynamic_cast<const IActivatedEntity*>(&filled);
    // An IActivatedEntity is ready while it still waits for activation: filled with IsActivated
    // false it bursts, filled with IsActivated true it does not. A Portal bursts on filling
    // whatever its activation.
    const bool isReady = (activated != nullptr && !activated->IsActivated()) || IsExactlyA<Portal>(filled);
    if (!isReady) {
        return;
    }
    if (const auto effect = views_.Get<IFilledEntityEffectProvider>(filled)) {
        effect->ShowSmokeEffect();
    }
}

}  // namespace tobrins::field::view
