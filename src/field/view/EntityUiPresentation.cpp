/*
 * Connects entities to their overlays: when the spawner announces a pair, handlers go onto the
 * entity's events and the current values are written once, so that afterwards only changes need
 * handling. A handler keeps no overlay; it asks the spawner for the interface it needs at each
 * event and does nothing when there is none. Placement has two triggers: an entity's own move
 * places its overlay at once, while camera movement is noticed by the check in LateTick. The
 * watches hold the handlers and are dropped when a view goes or on Dispose.
 */
#include "field/view/EntityUiPresentation.h"

#include <cmath>
#include <typeinfo>

#include "common/BigIntExtensions.h"
#include "common/Constants.h"
#include "common/UILocale.h"
#include "field/Dynamite.h"
#include "field/Entity.h"
#include "field/FilledEntity.h"
#include "field/IActivatedEntity.h"
#include "field/ILevelEntity.h"
#include "field/Resource.h"
#include "field/Shaft.h"
#include "field/Worker.h"
#include "field/view/EntityUiViewSpawner.h"
#include "field/view/ILevelTextUiProvider.h"
#include "field/view/INewLevelTextUiProvider.h"
#include "field/view/IProgressBarBackgroundPresenter.h"
#include "field/view/IRemainingTimeUiProvider.h"
#include "field/view/IResourceAmountTextUiProvider.h"
#include "field/view/IStatePresenter.h"
#include "field/view/VisualStateExtensions.h"
#include "field/view/WorldUIRoot.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/world/Camera.h"

namespace tobrins::field::view {
namespace {

// Closer than this to its place, an overlay is where it belongs (screen pixels).
constexpr float PlacementTolerance = 0.01f;
constexpr std::int64_t SecondsInAnHour = 3600;

// Tobrins and dynamite celebrate a new level on their overlay.
bool IsUpgradable(const Entity& entity) {
    // Compares the exact dynamic type, so a class derived from Worker or Dynamite does not count
    // as upgradable.
    return typeid(entity) == typeid(Worker) || typeid(entity) == typeid(Dynamite);
}

}  // namespace

// The spawner is held by reference and has to outlive this object. The camera is asked for again
// at each use, so it may appear or change later.
EntityUiPresentation::EntityUiPresentation(const EntityUiViewSpawner& overlays, CameraSource camera)
    : overlays_(overlays), camera_(std::move(camera)) {}

// The subscriptions capture this object, so it must stay at its address until Dispose has ended
// them.
void EntityUiPresentation::Initialize() {
    disposables_.Add(overlays_.ViewAddStream().Subscribe([this](const EntityUiViewSpawner::ViewPair& added) {
        if (added.first != nullptr && added.second != nullptr) {
            OnViewAdded(added.first, added.second);
        }
    }));
    disposables_.Add(
        overlays_.ViewRemoveStream().Subscribe([this](const EntityUiViewSpawner::ViewPair& removed) {
            // Only the entity is needed to find the watch, so a removal is handled even when the
            // pair no longer carries an overlay.
            if (removed.first != nullptr) {
                OnViewRemoved(*removed.first);
            }
        }));
}

// The streams are left first, so no new watch can be added while the existing ones are taken down.
void EntityUiPresentation::Dispose() {
    disposables_.Clear();
    watches_.clear();
}

std::shared_ptr<IEntityUiView> EntityUiPresentation::Overlay(const Entity& entity) const {
    return overlays_.Get<IEntityUiView>(entity);
}

// Sets up one entity's watch. The interface checks are independent of each other, so an entity
// that is both levelled and filled gets the handlers of both groups.
void EntityUiPresentation::OnViewAdded(const std::shared_ptr<Entity>& entity,
                                       const std::shared_ptr<IEntityUiView>& overlay) {
    // Drops an earlier watch of the same entity before new handlers are added; otherwise both sets
    // would be on its events for a while.
    OnViewRemoved(*entity);
    auto watch = std::make_unique<Watch>();
    // Keeps the entity alive while handlers are on its events. Watch declares the entity before
    // the handlers, so on destruction the handlers are taken off first and the entity is released
    // after them.
    watch->entity = entity;
    EntityEventHandlers& handlers = watch->handlers;

    // The cast is unchecked: it relies on the event being raised by the Entity it was taken from.
    handlers.Add(entity->WorldPositionChanged(),
                 [this](IEntity& moved) { OnWorldPositionChanged(static_cast<Entity&>(moved)); });
    UpdateViewPosition(*entity, *overlay, false);

    if (auto* levelled = dynamic_cast<ILevelEntity*>(entity.get())) {
        handlers.Add(levelled->LevelChanged(),
                     [this](ILevelEntity& changed) { OnEntityLevelChanged(dynamic_cast<Entity&>(changed)); });
        // For these types a level change runs two handlers: one rewrites the level text, the other
        // plays the new level.
        if (IsUpgradable(*entity)) {
            // The spawner has written the level: only a change pops up.
            handlers.Add(levelled->LevelChanged(), [this](ILevelEntity& changed) {
                OnEffectableEntityLevelChanged(dynamic_cast<Entity&>(changed));
            });
        } else {
            OnEntityLevelChanged(*entity);
        }
    }
    if (auto* filled = dynamic_cast<FilledEntity*>(entity.get())) {
        handlers.Add(filled->FillRatioChanged(),
                     [this](FilledEntity& changed) { UpdateEntityTimeAndProgressUi(changed); });
        handlers.Add(filled->IsFilledChanged(),
                     [this](FilledEntity& changed) { OnEntityStateChanged(changed); });
        handlers.Add(filled->RemainingTimeChanged(),
                     [this](FilledEntity& changed) { OnRemainingTimeChanged(changed); });
        handlers.Add(filled->IsBeingMinedChanged(),
                     [this](FilledEntity& changed) { OnBeingMinedStateChanged(changed); });
        // The handlers hear only later changes, so the current fill, state, time and mining flag
        // are written here once.
        UpdateEntityTimeAndProgressUi(*filled);
        OnEntityStateChanged(*filled);
        OnRemainingTimeChanged(*filled);
        OnBeingMinedStateChanged(*filled);
    }
    if (auto* activated = dynamic_cast<IActivatedEntity*>(entity.get())) {
        handlers.Add(activated->IsActivatedChanged(), [this](IActivatedEntity& changed) {
            OnEntityStateChanged(dynamic_cast<Entity&>(changed));
        });
        // An entity that is also filled has had its state shown above already. Showing it again
        // does no harm, as it is derived afresh from the entity.
        OnEntityStateChanged(*entity);
    }
    if (auto* resource = dynamic_cast<Resource*>(entity.get())) {
        // The spawner has written the amount.
        handlers.Add(resource->ValueChanged(),
                     [this](Resource& changed) { OnResourceValueChanged(changed); });
    }
    // The key is the entity's address. The watch owns a share of the entity, so that address
    // cannot be reused by another one while the entry exists.
    watches_.insert_or_assign(entity.get(), std::move(watch));
}

// Erasing destroys the watch, which takes its handlers off the events. An entity without a watch
// is simply ignored.
void EntityUiPresentation::OnViewRemoved(const Entity& entity) {
    watches_.erase(&entity);
}

void EntityUiPresentation::OnWorldPositionChanged(const Entity& entity) const {
    if (const auto overlay = Overlay(entity)) {
        UpdateViewPosition(entity, *overlay, false);
    }
}

// An overlay that offers no level text is skipped, as in the other update methods, so one set of
// handlers serves overlays with different parts.
void EntityUiPresentation::OnEntityLevelChanged(const Entity& entity) const {
    const auto text = overlays_.Get<ILevelTextUiProvider>(entity);
    const auto* levelled = dynamic_cast<const ILevelEntity*>(&entity);
    if (text != nullptr && levelled != nullptr) {
        text->SetLevel(levelled->Level());
    }
}

void EntityUiPresentation::OnEffectableEntityLevelChanged(const Entity& entity) const {
    const auto text = overlays_.Get<INewLevelTextUiProvider>(entity);
    const auto* levelled = dynamic_cast<const ILevelEntity*>(&entity);
    if (text != nullptr && levelled != nullptr) {
        text->PlayNewLevel(levelled->Level());
    }
}

// Refreshes the ring and its background from the fill ratio. The two are separate interfaces, so
// an overlay may have either one alone.
void EntityUiPresentation::UpdateEntityTimeAndProgressUi(const FilledEntity& entity) const {
    if (const auto time = overlays_.Get<IRemainingTimeUiProvider>(entity)) {
        if (platform::ui::Image* bar =
                time->RemainingTimeProgressBar(VisualStateExtensions::AsVisualState(&entity))) {
            // A working shaft's bar grows with its cycle; anything mined shows what is left of it.
            const auto* shaft = dynamic_cast<const Shaft*>(&entity);
            // At a fill ratio of 0.25 an active shaft's bar is filled to 0.25, clockwise; for
            // anything else it is filled to 0.75, the part still left, in the other direction. The
            // direction is set each time because a shaft can switch between the two cases.
            const bool isWorkCycle = shaft != nullptr && shaft->IsActivated();
            bar->SetFillClockwise(isWorkCycle);
            bar->SetFillAmount(isWorkCycle ? entity.FillRatio() : 1.0f - entity.FillRatio());
        }
    }
    if (const auto background = overlays_.Get<IProgressBarBackgroundPresenter>(entity)) {
        // A ratio of exactly zero means untouched; the smallest progress above it switches the
        // background.
        background->SetIsInMineState(entity.FillRatio() > 0.0f);
    }
}

void EntityUiPresentation::OnEntityStateChanged(const Entity& entity) const {
    if (const auto state = overlays_.Get<IStatePresenter>(entity)) {
        state->ShowState(VisualStateExtensions::AsVisualState(&entity));
    }
}

std::string EntityUiPresentation::RemainingTimeText(double remainingSeconds) {
    // Rounding up keeps the last fraction of a second at 1 instead of 0. It also comes before the
    // hour test: 3599.2 seconds become 3600 and are written with two units, while 3598.5 become
    // 3599 and get one.
    const auto seconds = static_cast<std::int64_t>(std::ceil(remainingSeconds));
    return common::UILocale::GetAliquotTimeWithWordsAndRounding(seconds, seconds < SecondsInAnHour ? 1 : 2,
                                                                true);
}

// Writes only the text. Whether the label can be seen is decided separately in
// OnBeingMinedStateChanged, so the text is kept current while hidden.
void EntityUiPresentation::OnRemainingTimeChanged(const FilledEntity& entity) const {
    const auto time = overlays_.Get<IRemainingTimeUiProvider>(entity);
    if (time == nullptr) {
        return;
    }
    if (platform::ui::Text* text = time->RemainingTimeText(VisualStateExtensions::AsVisualState(&entity))) {
        text->SetText(RemainingTimeText(entity.RemainingTime().count()));
    }
}

void EntityUiPresentation::OnBeingMinedStateChanged(const FilledEntity& entity) const {
    const auto time = overlays_.Get<IRemainingTimeUiProvider>(entity);
    if (time == nullptr) {
        return;
    }
    if (platform::ui::Text* text = time->RemainingTimeText(VisualStateExtensions::AsVisualState(&entity))) {
        // Switches the label's whole object, so the text component keeps its content for the next
        // time it is shown.
        text->Owner().SetActive(entity.IsBeingMined());
    }
}

void EntityUiPresentation::OnResourceValueChanged(const Resource& resource) const {
    if (const auto amount = overlays_.Get<IResourceAmountTextUiProvider>(resource)) {
        amount->SetResourceAmount(common::BigIntExtensions::ToReadable(resource.Value()));
    }
}

void EntityUiPresentation::OnLevelLoaded() {
    UpdateAllPositions();
}

// Scales both overlay roots so that a layout made for ReferenceCellUnits covers one cell as the
// camera shows it. Without a camera, roots or a first canvas the scale stays as it was.
void EntityUiPresentation::FitRootsToCells() const {
    const platform::world::Camera* camera = camera_ ? camera_() : nullptr;
    const WorldUIRoot* roots = overlays_.Roots();
    if (camera == nullptr || roots == nullptr || roots->Canvases().empty() ||
        roots->Canvases().front() == nullptr) {
        return;
    }
    // The canvas already scales its units to the screen; what is left is the camera's framing,
    // which on a portrait screen makes the two the same.
    const platform::engine::Vector3 left = camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    // Two points one cell width apart are projected, and their distance on the screen is the
    // cell's size in pixels. Taking the distance rather than the x difference also covers a rolled
    // camera.
    const platform::engine::Vector3 right =
        camera->WorldToScreenPoint({common::Constants::Cell::Size.x, 0.0f, 0.0f});
    const float cellPixels = std::hypot(right.x - left.x, right.y - left.y);
    // With cells 180 pixels wide and a canvas factor of 1.5, this gives 180 / (120 * 1.5) = 1; if
    // the camera shows them 90 pixels wide, it gives 0.5.
    const float scale = cellPixels / (ReferenceCellUnits * roots->Canvases().front()->ScaleFactor());
    // A canvas factor of zero makes the division infinite or not a number, and a cell of no width
    // gives zero. Such a scale would ruin the roots' transforms, so the previous one is kept.
    if (!std::isfinite(scale) || scale <= 0.0f) {
        return;
    }
    for (platform::engine::GameObject* root : {roots->StaticRoot(), roots->DynamicRoot()}) {
        if (root != nullptr) {
            root->GetTransform().localScale = {scale, scale, 1.0f};
        }
    }
}

void EntityUiPresentation::LateTick() {
    // Comes before the position check because a new root scale can shift the overlays beneath it,
    // and the check then notices that in the same frame.
    FitRootsToCells();
    for (const auto& [entity, pair] : overlays_.AllViews()) {
        if (pair.first == nullptr || pair.second == nullptr || pair.second->IsDestroyed()) {
            continue;
        }
        // The camera moves every overlay alike: one that is in place says they all are.
        if (UpdateViewPosition(*pair.first, *pair.second, true)) {
            UpdateAllPositions();
        }
        // Leaves the loop after the first usable overlay, so a frame in which nothing moved costs
        // one projection however many overlays there are.
        return;
    }
}

void EntityUiPresentation::UpdateAllPositions() {
    for (const auto& [entity, pair] : overlays_.AllViews()) {
        if (pair.first != nullptr && pair.second != nullptr && !pair.second->IsDestroyed()) {
            UpdateViewPosition(*pair.first, *pair.second, false);
        }
    }
}

// Returns whether the overlay was out of place before the call. With onlyWhenOff set it only
// measures and writes nothing; LateTick relies on that and does the placing through
// UpdateAllPositions.
bool EntityUiPresentation::UpdateViewPosition(const Entity& entity, IEntityUiView& overlay,
                                              bool onlyWhenOff) const {
    const platform::world::Camera* camera = camera_ ? camera_() : nullptr;
    auto* behaviour = dynamic_cast<platform::engine::Behaviour*>(&overlay);
    if (camera == nullptr || behaviour == nullptr) {
        // Without a camera, or for an overlay that is no Behaviour, there is nothing to compare,
        // and false keeps LateTick from starting a full placement.
        return false;
    }
    const platform::engine::Vector3 screen = camera->WorldToScreenPoint(entity.WorldPosition());
    // An interface element's engine position is its screen position.
    platform::engine::Transform& transform = behaviour->Owner().GetTransform();
    const platform::engine::Vector3 target{screen.x, screen.y, 0.0f};
    const platform::engine::Vector3 current = transform.Position();
    // Measured against the position read before any write, so the result is still meaningful when
    // the overlay is moved below.
    const bool isOff = std::hypot(current.x - target.x, current.y - target.y) >= PlacementTolerance;
    if (!onlyWhenOff) {
        transform.SetPosition(target);
    }
    return isOff;
}

}  // namespace tobrins::field::view
