#pragma once

#include <functional>

#include "platform/reactive/CompositeDisposable.h"

namespace tobrins::platform::world {
class Camera;
}
namespace tobrins::field {
class Entity;
}

namespace tobrins::field::view {

class EntityUiViewSpawner;
class IEntityUiView;

// Places every overlay over its entity on the screen and keeps it there as the camera moves.
//
// Declared here with the placement only; feeding the overlays their level, progress, remaining
// time and state comes with the rest of the presentation.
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
    // Every frame, late: one overlay is checked against its entity's place on the screen, and only
    // when it is off are all of them placed again.
    void LateTick();

    void UpdateAllPositions();

private:
    bool UpdateViewPosition(const Entity& entity, IEntityUiView& overlay, bool onlyWhenOff) const;

    const EntityUiViewSpawner& overlays_;
    CameraSource camera_;
    platform::reactive::CompositeDisposable disposables_;
};

}  // namespace tobrins::field::view
