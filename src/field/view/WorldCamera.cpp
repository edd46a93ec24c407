/*
 * Holds the framing values of the two field modes and watches the camera's pixel size. Each frame
 * compares that size with the last one seen and raises an event when it differs. A mode switch
 * sets the viewed grid size and the pitch but does not raise that event.
 */
#include "field/view/WorldCamera.h"

#include <stdexcept>

#include "platform/engine/Transform.h"
#include "platform/ui/Rect.h"
#include "platform/world/Camera.h"

namespace tobrins::field::view {

WorldCamera::WorldCamera(platform::world::Camera* camera, ShakeView* shake, Settings settings)
    : camera_(camera), shake_(shake), settings_(settings), viewedGridSize_(settings.mainViewedGridSize) {}

platform::world::Camera& WorldCamera::Camera() const {
    if (camera_ == nullptr) {
        throw std::logic_error("WorldCamera has no camera");
    }
    return *camera_;
}

ShakeView& WorldCamera::Shake() const {
    if (shake_ == nullptr) {
        throw std::logic_error("WorldCamera has no shake view");
    }
    return *shake_;
}

void WorldCamera::Update() {
    if (camera_ == nullptr) {
        return;
    }
    const platform::ui::Rect pixels = camera_->PixelRect();
    // The stored size starts at -1 by -1, which no real screen has, so the first frame always gets
    // past this check.
    if (pixels.width == pixelWidth_ && pixels.height == pixelHeight_) {
        return;
    }
    // Stored before the event is raised, so the same size is not announced again next frame.
    pixelWidth_ = pixels.width;
    pixelHeight_ = pixels.height;
    // Raised on the first frame too: the services framed the camera for the screen they were built
    // on, which may have changed before it.
    resolutionChanged_.Invoke();
}

void WorldCamera::SetMainMode() {
    viewedGridSize_ = settings_.mainViewedGridSize;
    SetRotation(settings_.cameraRotationForMainGame);
}

void WorldCamera::SetAdventureMode() {
    viewedGridSize_ = settings_.adventureViewedGridSize;
    SetRotation(settings_.cameraRotationForAdventureMode);
}

void WorldCamera::SetRotation(float degree) {
    GetTransform().localRotation.x = degree;
}

}  // namespace tobrins::field::view
