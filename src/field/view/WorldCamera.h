#pragma once

#include <memory>

#include "field/WorldSizeProvider.h"
#include "platform/engine/Behaviour.h"
#include "platform/reactive/Event.h"

namespace tobrins::platform::world {
class Camera;
}

namespace tobrins::field::view {

class ShakeView;

// The field camera's rig: it sits on the object the camera service places, holds the camera and
// its shake, and the framing of the two modes. Its settings are the scene's; the defaults are
// those of the mine.
class WorldCamera final : public platform::engine::Behaviour {
public:
    struct Settings {
        // Cells across the screen width: the mine's, and the adventure map's whole width, its side
        // columns included, so that no cell of it is cut at the screen's edges.
        float mainViewedGridSize = 9.0f;
        float adventureViewedGridSize = WorldSizeProvider::AdventureWidth;
        // Pitch about the x axis, in degrees; 90 looks straight down.
        float cameraRotationForMainGame = 50.0f;
        float cameraRotationForAdventureMode = 90.0f;
    };

    WorldCamera(platform::world::Camera* camera, ShakeView* shake) : WorldCamera(camera, shake, Settings{}) {}
    WorldCamera(platform::world::Camera* camera, ShakeView* shake, Settings settings);

    platform::world::Camera& Camera() const;
    ShakeView& Shake() const;
    const Settings& GetSettings() const { return settings_; }

    float ViewedGridSize() const { return viewedGridSize_; }

    // Raised in the first frame and in the frame after the screen the camera draws on changed its
    // size (a resized window), before that frame's late update.
    platform::reactive::Event<>& ResolutionChanged() { return resolutionChanged_; }

    void SetMainMode();
    void SetAdventureMode();
    // Only the pitch changes; the other two angles stay.
    void SetRotation(float degree);

protected:
    void Update() override;

private:
    platform::world::Camera* camera_;
    ShakeView* shake_;
    Settings settings_;
    float viewedGridSize_;
    platform::reactive::Event<> resolutionChanged_;
    // The pixel size the framing was last made for; none before the first frame.
    float pixelWidth_ = -1.0f;
    float pixelHeight_ = -1.0f;
};

}  // namespace tobrins::field::view
