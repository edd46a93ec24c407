#pragma once

#include <cstdint>

#include "platform/ui/Vector2.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::platform::ui {

class Canvas;
class Graphic;
class GraphicRaycaster;

// One graphic under a screen point. Results sort top-most first: by the canvas sorting order,
// then by root canvas (a later-created root over an earlier one of the same order), then by
// hierarchy order within the canvas (later siblings and children over what comes before them).
struct RaycastResult {
    engine::GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    GraphicRaycaster* module = nullptr;
    Canvas* canvas = nullptr;
    Vector2 screenPosition;
    int sortingOrder = 0;
    std::uint64_t rootOrder = 0;
    // Position in the root canvas's hierarchy, walked depth first; larger is drawn later.
    int depth = 0;

    bool IsValid() const { return gameObject != nullptr; }
};

}  // namespace tobrins::platform::ui
