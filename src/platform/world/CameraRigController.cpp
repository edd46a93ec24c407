/*
 * Copies the virtual camera's position, turn and lens size onto the driven camera, on request or
 * in the late update.
 */
#include "platform/world/CameraRigController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/world/Camera.h"
#include "platform/world/VirtualCamera.h"

namespace tobrins::platform::world {

void CameraRigController::ManualUpdate() {
    // Without both cameras alive, the driven one keeps its last placement.
    if (camera_ == nullptr || virtualCamera_ == nullptr || camera_->Owner().IsDestroyed() ||
        virtualCamera_->Owner().IsDestroyed()) {
        return;
    }
    engine::Transform& placement = camera_->GetTransform();
    placement.SetPosition(virtualCamera_->Position());
    placement.SetEulerAngles(virtualCamera_->Rotation());
    // The setter may refuse this size; the new position and turn still stand.
    camera_->SetOrthographicSize(virtualCamera_->OrthographicSize());
}

void CameraRigController::LateUpdate() {
    if (mode_ == CameraRigUpdateMode::LateUpdate) {
        ManualUpdate();
    }
}

}  // namespace tobrins::platform::world
