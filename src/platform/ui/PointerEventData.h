#pragma once

#include "platform/ui/RaycastResult.h"
#include "platform/ui/Vector2.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::platform::ui {

class EventSystem;

enum class PointerButton { Left, Right, Middle };

// One pointer's gesture as handlers see it. Positions are screen pixels, origin lower-left.
// The object pointers are valid for the duration of the call they are handed to.
struct PointerEventData {
    EventSystem* eventSystem = nullptr;
    int pointerId = 0;
    PointerButton button = PointerButton::Left;

    Vector2 position;
    // Movement since the previous event of the gesture.
    Vector2 delta;
    Vector2 pressPosition;

    // What took the press (the down handler, else the click handler above the hit), the hit
    // object itself, and what takes drag events.
    engine::GameObject* pointerPress = nullptr;
    engine::GameObject* rawPointerPress = nullptr;
    engine::GameObject* pointerDrag = nullptr;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    // Whether releasing now would click: the pointer has not moved beyond the drag threshold.
    bool eligibleForClick = false;
    bool dragging = false;

    // A handler may mark the event as handled; the system itself does not look at it.
    bool used = false;
    void Use() { used = true; }
};

}  // namespace tobrins::platform::ui
