#pragma once

#include "platform/ui/Vector2.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class Canvas;
}

namespace tobrins::ui::common {

// The views are laid out in canvas units of a 1080 by 1920 portrait screen. A screen-space canvas
// made here scales those units to the window: on a portrait screen its width matches the screen's
// (as a phone's does), on a wider one its height does, so the reference rectangle always fits and
// the longer side gains room. The factor follows every resize, as the canvas reads the screen each
// frame.
class ScreenCanvas {
public:
    static constexpr platform::ui::Vector2 ReferenceResolution{1080.0f, 1920.0f};

    // A root canvas with its scaler on the object.
    static platform::ui::Canvas& Add(platform::engine::GameObject& object);
};

}  // namespace tobrins::ui::common
