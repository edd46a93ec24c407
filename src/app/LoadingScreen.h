#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"

namespace tobrins::platform::engine {
class GameObject;
}  // namespace tobrins::platform::engine

namespace tobrins::platform::ui {
class Image;
class Text;
}  // namespace tobrins::platform::ui

namespace tobrins::app {

// What the player sees while the game starts: a screen-space canvas over everything, with a bar
// and a label following the global root's start-up progress.
//
//   LoadingScreen         Canvas, LoadingScreen
//     Background          Image over the whole screen
//     Bar                 Image, the bar's track
//       Fill              Image filled from the left by the progress
//     Label               Text "Loading... N%"
//
// It lives in the persistent scene from the first frame, before any root exists, and destroys
// itself once the game scene's root has initialised. The progress is read each frame rather than
// subscribed to, so a root that goes (a failed start, a reload) leaves nothing dangling here.
class LoadingScreen : public platform::engine::Behaviour {
public:
    static constexpr std::string_view kObjectName = "LoadingScreen";
    // Above every view the game scene opens while the start finishes.
    static constexpr int kSortingOrder = 1000;

    // Builds the tree above on the object and returns the screen on it.
    static LoadingScreen& Build(platform::engine::GameObject& root);

    // The label for a progress in 0..1, rounded to whole percent.
    static std::string Label(float progress);

    // What the bar shows now, 0..1.
    float ShownProgress() const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Show(float progress);

    platform::ui::Image* fill_ = nullptr;
    platform::ui::Text* label_ = nullptr;
};

}  // namespace tobrins::app
