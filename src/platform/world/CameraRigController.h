#pragma once

#include "platform/engine/Behaviour.h"

namespace tobrins::platform::world {

class Camera;
class VirtualCamera;

// When the rig's brain moves its camera onto the virtual camera.
enum class CameraRigUpdateMode {
    // Only when asked (ManualUpdate): the camera keeps still between asks.
    Manual,
    // In every frame's late update, after the frame's tweens have moved the virtual camera.
    LateUpdate,
};

// The brain of a camera rig: it places its camera where the live virtual camera wants it (position,
// turn and lens). A cutscene switches it to the late update while it plays, and back after.
class CameraRigController final : public engine::Behaviour {
public:
    CameraRigController(Camera* camera, const VirtualCamera* virtualCamera,
                        CameraRigUpdateMode mode = CameraRigUpdateMode::Manual)
        : camera_(camera), virtualCamera_(virtualCamera), mode_(mode) {}

    CameraRigUpdateMode UpdateMode() const { return mode_; }
    void SetUpdateMode(CameraRigUpdateMode mode) { mode_ = mode; }

    Camera* DrivenCamera() const { return camera_; }
    const VirtualCamera* LiveVirtualCamera() const { return virtualCamera_; }

    // Places the camera now, whatever the mode.
    void ManualUpdate();

protected:
    void LateUpdate() override;

private:
    Camera* camera_;
    const VirtualCamera* virtualCamera_;
    CameraRigUpdateMode mode_;
};

}  // namespace tobrins::platform::world
