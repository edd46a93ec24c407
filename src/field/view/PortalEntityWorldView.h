#pragma once

#include <memory>

#include "field/view/EntityWorldView.h"

namespace tobrins::platform::world {
class CameraRigController;
}

namespace tobrins::field::view {

class CutsceneView;

// The portal: its closed look while it cannot be activated, its ready burst, the shine the
// portal surprise plays, and the cutscene of its activation. Its parts, besides the picture:
// "Inactive" (the closed look, over the picture), "Shine" and "Cutscene" (over the portal's
// centre: the cutscene and its rig's brain, with the dolly "Track", the rig's body
// "VirtualCamera" and the "CutsceneCamera", off outside the cutscene, which takes the whole
// screen while it plays).
class PortalEntityWorldView : public EntityWorldView {
public:
    static constexpr const char* InactivePath = "Inactive";
    static constexpr const char* ShinePath = "Shine";
    static constexpr const char* CutscenePath = "Cutscene";
    static constexpr const char* TrackPath = "Cutscene/Track";
    static constexpr const char* VirtualCameraPath = "Cutscene/VirtualCamera";
    static constexpr const char* CutsceneCameraPath = "Cutscene/CutsceneCamera";
    static constexpr double ShineSeconds = 1.0;

    using EntityWorldView::EntityWorldView;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    static platform::engine::ViewTemplate MakeTemplate(
        const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites);

    // The closed look shows exactly in the Default state.
    void ShowState(common::VisualState state) override;
    // The closed look covers the same cells as the picture.
    void SetFootprint(const platform::engine::Vector3& centreOffset,
                      const platform::engine::Vector3& size) override;
    void ShowShineEffect();
    // The cutscene's camera off.
    void HideCamera();
    platform::engine::GameObject* InactiveState() const { return inactive_; }
    // None on a portal built without its cutscene.
    view::CutsceneView* CutsceneView() const { return cutscene_; }
    platform::world::CameraRigController* CameraRigController() const { return cameraRig_; }
    bool IsShining() const;

protected:
    void Awake() override;

private:
    platform::engine::GameObject* inactive_ = nullptr;
    platform::world::ParticleSystem* shine_ = nullptr;
    platform::engine::GameObject* cutsceneRoot_ = nullptr;
    view::CutsceneView* cutscene_ = nullptr;
    platform::world::CameraRigController* cameraRig_ = nullptr;
};

}  // namespace tobrins::field::view
