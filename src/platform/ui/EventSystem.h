#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"
#include "platform/ui/Vector2.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::platform::ui {

// Delivers pointer input to UI elements. The input layer feeds it screen points (pixels,
// origin lower-left) per pointer; each call raycasts the UI and returns whether the UI took
// the pointer, so input goes on to the world only when it did not. A gesture belongs to the UI
// when its press hit any UI graphic (handlers or not: a graphic over the world shields it); its
// moves and release then report the same answer.
//
// Handlers get their events as described in PointerHandlers.h. A handler that throws is logged
// and the dispatch goes on. Objects destroyed during a gesture get nothing more.
//
// Selection follows presses: pressing outside the selected object deselects it, and a
// Selectable that is pressed selects itself.
class EventSystem {
public:
    static constexpr float kDefaultDragThreshold = 10.0f;

    EventSystem() = default;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;
    // Stops being current first.
    ~EventSystem();

    // Pixels a pointer must move from its press before a drag starts (and a click is off).
    // A negative or NaN threshold is refused with a warning.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels);

    // A second press of a pointer that is still down first ends its gesture where it last was,
    // without a click.
    bool PointerDown(Vector2 screenPoint, int pointerId = 0, PointerButton button = PointerButton::Left);
    // For a pointer that is not down, only reports whether the point is over the UI.
    bool PointerMove(Vector2 screenPoint, int pointerId = 0);
    // For a pointer that is not down, reports false and delivers nothing.
    bool PointerUp(Vector2 screenPoint, int pointerId = 0);
    // Ends every gesture without clicks (the app lost focus): up and end-drag are delivered.
    void CancelAll();

    bool IsPointerDown(int pointerId = 0) const;
    bool IsPointerOverUi(Vector2 screenPoint) const;

    engine::GameObject* CurrentSelected() const;
    // Deselects the old object first; a selection change from inside OnSelect or OnDeselect is
    // refused with a warning.
    void SetSelectedGameObject(engine::GameObject* object);

    // The event system the input layer feeds and widgets select through. SetCurrent swaps it
    // (tests); nullptr restores the default one.
    static EventSystem& Current();
    static void SetCurrent(EventSystem* eventSystem);

private:
    struct Gesture {
        PointerEventData data;
        std::weak_ptr<engine::GameObject> press;
        std::weak_ptr<engine::GameObject> rawPress;
        std::weak_ptr<engine::GameObject> drag;
        std::weak_ptr<engine::GameObject> pressHit;
        bool consumed = false;
    };

    void Refresh(Gesture& gesture, Vector2 screenPoint);
    void Release(Gesture& gesture, bool allowClick);
    static void Expose(Gesture& gesture);

    float dragThreshold_ = kDefaultDragThreshold;
    std::map<int, Gesture> gestures_;
    std::weak_ptr<engine::GameObject> selected_;
    bool selecting_ = false;
};

}  // namespace tobrins::platform::ui
