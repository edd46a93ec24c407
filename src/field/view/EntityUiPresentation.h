#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "field/view/EntityEventHandlers.h"
#include "platform/reactive/CompositeDisposable.h"

namespace tobrins::platform::world {
class Camera;
}
namespace tobrins::field {
class Entity;
class FilledEntity;
class Resource;
}  // namespace tobrins::field

namespace tobrins::field::view {

class EntityUiViewSpawner;
class IEntityUiView;

// Places every overlay over its entity on the screen and keeps it there as the camera moves, and
// feeds it from its entity: the level (a tobrin's or dynamite's new level pops up), the fill and
// remaining time of what is mined, whether it is mined now, the activation state and a resource's
// amount. It reacts only to the entities' events and the overlay spawner's streams.
class EntityUiPresentation {
public:
    // The game camera, or none while the scene has none (the overlays then stay where they are).
    using CameraSource = std::function<const platform::world::Camera*()>;

    EntityUiPresentation(const EntityUiViewSpawner& overlays, CameraSource camera);
    EntityUiPresentation(const EntityUiPresentation&) = delete;
    EntityUiPresentation& operator=(const EntityUiPresentation&) = delete;

    void Initialize();
    void Dispose();
    // Once the game scene has finished initialising.
    void OnLevelLoaded();
    // Every frame, late: the overlays' roots are scaled to the cells the camera shows, then one
    // overlay is checked against its entity's place on the screen, and only when it is off are all
    // of them placed again.
    void LateTick();

    // The overlays are laid out for cells of this many canvas units: nine cells across the
    // 1080-unit width of the layouts' reference screen.
    static constexpr float ReferenceCellUnits = 120.0f;

    void UpdateAllPositions();

    // More than an hour left is written with two units, less with one.
    static std::string RemainingTimeText(double remainingSeconds);

private:
    bool UpdateViewPosition(const Entity& entity, IEntityUiView& overlay, bool onlyWhenOff) const;
    void FitRootsToCells() const;
    void OnViewAdded(const std::shared_ptr<Entity>& entity, const std::shared_ptr<IEntityUiView>& overlay);
    void OnViewRemoved(const Entity& entity);
    void OnWorldPositionChanged(const Entity& entity) const;
    void OnEntityLevelChanged(const Entity& entity) const;
    void OnEffectableEntityLevelChanged(const Entity& entity) const;
    void UpdateEntityTimeAndProgressUi(const FilledEntity& entity) const;
    void OnEntityStateChanged(const Entity& entity) const;
    void OnRemainingTimeChanged(const FilledEntity& entity) const;
    void OnBeingMinedStateChanged(const FilledEntity& entity) const;
    void OnResourceValueChanged(const Resource& resource) const;
    std::shared_ptr<IEntityUiView> Overlay(const Entity& entity) const;

    const EntityUiViewSpawner& overlays_;
    CameraSource camera_;
    platform::reactive::CompositeDisposable disposables_;
    struct Watch {
        std::shared_ptr<Entity> entity;
        EntityEventHandlers handlers;
    };
    std::unordered_map<const Entity*, std::unique_ptr<Watch>> watches_;
};

}  // namespace tobrins::field::view
