#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/PointerEventData.h"

namespace tobrins::platform::ui {
class EventSystem;
}

namespace tobrins::platform::input {

class InputBlocker;
class PointerDevice;
struct PointerSample;

// Who a gesture belongs to, decided at its press.
enum class PointerRoute {
    // The press hit the UI: the whole gesture stays there.
    Ui,
    // Nothing of the UI was under the press: the world listeners get the gesture.
    World,
    // Input was blocked at the press: nobody gets any of the gesture.
    Blocked,
};

// Sends the pointer device's gestures to the UI first and to the world only when the UI did not
// take them. Every gesture that is not blocked is fed to the UI event system, which reports at
// the press whether a UI graphic was hit; the answer holds for the whole gesture, so a drag that
// starts on a button and leaves it never reaches the world, and one that starts on the field keeps
// going to the world when it passes under a panel.
//
// World listeners subscribe to the streams below. A world gesture gives, like the UI's:
//   press:   PointerDown, then InitializePotentialDrag;
//   a move:  BeginDrag once the pointer is DragThreshold() pixels or more from its press, then Drag
//            for that move and every move after;
//   release: PointerUp, then EndDrag if a drag began.
// Each event carries the position, the movement since the previous event of the gesture, the
// press position and whether the pointer is still within the threshold of its press
// (eligibleForClick); its UI fields (event system, objects, raycasts) are empty.
//
// The blocker is looked at only at a press: a gesture that began before a block goes on to its
// release, so no listener is left with a drag that never ends.
class InputRouter {
public:
    // The UI events go to the given event system, or to ui::EventSystem::Current() at each use.
    InputRouter(PointerDevice& device, const InputBlocker& blocker, ui::EventSystem* eventSystem = nullptr);
    ~InputRouter();
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;

    // The device whose gestures are routed, for listeners that need every press, UI or not.
    PointerDevice& Device() const { return device_; }

    float DragThreshold() const { return dragThreshold_; }
    // A negative threshold or NaN is refused with a warning.
    void SetDragThreshold(float pixels);

    // The route of a pointer that is down.
    std::optional<PointerRoute> RouteOf(int pointerId = 0) const;

    reactive::Observable<ui::PointerEventData> PointerDownStream() const { return pointerDown_; }
    reactive::Observable<ui::PointerEventData> InitializePotentialDragStream() const {
        return initializePotentialDrag_;
    }
    reactive::Observable<ui::PointerEventData> BeginDragStream() const { return beginDrag_; }
    reactive::Observable<ui::PointerEventData> DragStream() const { return drag_; }
    reactive::Observable<ui::PointerEventData> PointerUpStream() const { return pointerUp_; }
    reactive::Observable<ui::PointerEventData> EndDragStream() const { return endDrag_; }

private:
    struct Gesture {
        std::uint64_t id = 0;
        PointerRoute route = PointerRoute::World;
        ui::PointerEventData data;
    };

    void OnSample(const PointerSample& sample);
    void OnDown(const PointerSample& sample);
    void OnMove(const PointerSample& sample);
    void OnUp(const PointerSample& sample);
    // Whether the pointer's gesture is still this one: listeners may end it or start another.
    bool IsCurrent(int pointerId, std::uint64_t gestureId) const;
    ui::EventSystem& UiEvents() const;

    PointerDevice& device_;
    const InputBlocker& blocker_;
    ui::EventSystem* eventSystem_;
    float dragThreshold_;
    std::map<int, Gesture> gestures_;
    std::uint64_t nextGestureId_ = 1;
    reactive::Subject<ui::PointerEventData> pointerDown_;
    reactive::Subject<ui::PointerEventData> initializePotentialDrag_;
    reactive::Subject<ui::PointerEventData> beginDrag_;
    reactive::Subject<ui::PointerEventData> drag_;
    reactive::Subject<ui::PointerEventData> pointerUp_;
    reactive::Subject<ui::PointerEventData> endDrag_;
    reactive::Disposable subscription_;
};

}  // namespace tobrins::platform::input
