#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/tween/AnimationCurve.h"
#include "platform/task/Task.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::platform::world {
class ScreenFade;
class TrackedDolly;
}  // namespace tobrins::platform::world

namespace tobrins::field::view {

// The flight of a second camera along a track when the portal opens: the track position and the
// full-screen overlay's opacity follow the scene's curves over a fixed time.
class CutsceneView final : public platform::engine::Behaviour {
public:
    // Seconds; the curves are read only within it.
    static constexpr double kDuration = 4.3;

    struct Parts {
        // The object of the camera that renders the cutscene; inactive outside it.
        platform::engine::GameObject* cutsceneCamera = nullptr;
        // The virtual camera's body on its dolly track.
        platform::world::TrackedDolly* virtualCamera = nullptr;
        // Track position over the cutscene's time.
        platform::engine::tween::AnimationCurve animationCurve;
        // The overlay's opacity over the cutscene's time.
        platform::engine::tween::AnimationCurve alphaCurve;
        // The veil over the cutscene camera's picture.
        platform::world::ScreenFade* storyboard = nullptr;
    };

    explicit CutsceneView(Parts parts) : parts_(std::move(parts)) {}

    // Ends once the flight has run its whole time; ends canceled when the view goes first.
    platform::task::Task<> PlayCameraMovement();
    // The veil clear and the cutscene camera off.
    void Reset();
    bool IsCameraOn() const;

private:
    void Step(double time) const;

    Parts parts_;
};

}  // namespace tobrins::field::view
