/*
 * Turns pointer positions into press, drag, click and selection events on UI objects. Each pointer
 * that is down has a Gesture in the map: PointerDown creates it, PointerMove updates it, and
 * PointerUp or CancelAll takes it out and finishes it through Release. Gestures hold their targets
 * as weak handles, which Expose turns into the raw pointers of the event data before handlers are
 * called. Because handlers may call back into the event system, events are sent from a local
 * gesture and not from the map entry.
 */
#include "platform/ui/EventSystem.h"

#include <cmath>
#include <exception>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UiBehaviour.h"
#include "platform/ui/UiRaycaster.h"

namespace tobrins::platform::ui {

namespace {

// Not owned; null means that Current hands out its fallback instance.
EventSystem* current = nullptr;

// Every live component of the kind on the object, in the order they were added.
template <typename Handler>
std::vector<Handler*> LiveHandlers(const engine::GameObject& object) {
    std::vector<Handler*> live;
    for (Handler* handler : object.GetComponents<Handler>()) {
        // The handler interfaces are separate from Behaviour, so a cross cast reaches the
        // component whose live state counts. A handler that is not a Behaviour is left out.
        const auto* behaviour = dynamic_cast<const engine::Behaviour*>(handler);
        if (behaviour != nullptr && IsLive(*behaviour)) {
            live.push_back(handler);
        }
    }
    return live;
}

// The hit object or the nearest object above it with a live handler of the kind.
template <typename Handler>
engine::GameObject* HandlerObject(engine::GameObject* start) {
    for (engine::GameObject* node = start; node != nullptr; node = node->Parent()) {
        if (IsLive(*node) && !LiveHandlers<Handler>(*node).empty()) {
            return node;
        }
    }
    return nullptr;
}

// Calls every live handler of the kind on the target; one that throws is logged and the others
// still get the event. A handler that switches a later one off keeps it from the event.
template <typename Handler, typename Call>
void Execute(engine::GameObject* target, std::string_view event, Call call) {
    if (target == nullptr || !IsLive(*target)) {
        return;
    }
    for (Handler* handler : LiveHandlers<Handler>(*target)) {
        const auto* behaviour = dynamic_cast<const engine::Behaviour*>(handler);
        // The list was collected before the first call, so each handler's state is checked again
        // just before its turn.
        if (behaviour == nullptr || !IsLive(*behaviour)) {
            continue;
        }
        try {
            call(*handler);
        } catch (...) {
            log::Logger::Exception(std::current_exception(),
                                   fmt::format("UI> {} of '{}'", event, target->Name()));
        }
    }
}

std::weak_ptr<engine::GameObject> WeakOf(engine::GameObject* object) {
    return object != nullptr ? object->Weak() : std::weak_ptr<engine::GameObject>{};
}

RaycastResult TopHit(Vector2 screenPoint) {
    const auto hits = UiRaycaster::RaycastAll(screenPoint);
    return hits.empty() ? RaycastResult{} : hits.front();
}

}  // namespace

EventSystem::~EventSystem() {
    if (current == this) {
        current = nullptr;
    }
}

EventSystem& EventSystem::Current() {
    static EventSystem fallback;
    return current != nullptr ? *current : fallback;
}

void EventSystem::SetCurrent(EventSystem* eventSystem) {
    current = eventSystem;
}

void EventSystem::SetDragThreshold(float pixels) {
    // NaN compares false with everything, so the range check alone would let it through.
    if (std::isnan(pixels) || pixels < 0.0f) {
        log::Logger::Warning("UI> drag threshold {} refused, keeping {}", pixels, dragThreshold_);
        return;
    }
    dragThreshold_ = pixels;
}

bool EventSystem::IsPointerDown(int pointerId) const {
    return gestures_.contains(pointerId);
}

bool EventSystem::IsPointerOverUi(Vector2 screenPoint) const {
    return !UiRaycaster::RaycastAll(screenPoint).empty();
}

engine::GameObject* EventSystem::CurrentSelected() const {
    const auto selected = selected_.lock();
    return selected != nullptr && !selected->IsDestroyed() ? selected.get() : nullptr;
}

void EventSystem::SetSelectedGameObject(engine::GameObject* object) {
    if (selecting_) {
        log::Logger::Warning("UI> selecting '{}' while a selection change runs refused",
                             object != nullptr ? object->Name() : std::string("nothing"));
        return;
    }
    engine::GameObject* old = CurrentSelected();
    if (old == object) {
        return;
    }
    // Blocks nested changes from the handlers. During OnDeselect the old object is still the
    // selected one; during OnSelect the new one already is. Execute logs what a handler throws
    // instead of passing it on, so the flag is still cleared afterwards.
    selecting_ = true;
    Execute<IDeselectHandler>(old, "OnDeselect", [](IDeselectHandler& handler) { handler.OnDeselect(); });
    selected_ = WeakOf(object);
    Execute<ISelectHandler>(object, "OnSelect", [](ISelectHandler& handler) { handler.OnSelect(); });
    selecting_ = false;
}

// Locking a handle whose object is gone gives null, so the event data never keeps a pointer from
// an earlier dispatch. It is called again before the next dispatch because the previous handlers
// may have destroyed a target.
void EventSystem::Expose(Gesture& gesture) {
    gesture.data.pointerPress = gesture.press.lock().get();
    gesture.data.rawPointerPress = gesture.rawPress.lock().get();
    gesture.data.pointerDrag = gesture.drag.lock().get();
    // The press's hit is from an earlier call; its object may be gone by now.
    if (gesture.pressHit.expired()) {
        gesture.data.pointerPressRaycast = RaycastResult{};
    }
}

void EventSystem::Refresh(Gesture& gesture, Vector2 screenPoint) {
    // The delta must be taken before the position is overwritten: from (100, 50) to (110, 45) it
    // is (10, -5).
    gesture.data.delta = screenPoint - gesture.data.position;
    gesture.data.position = screenPoint;
    gesture.data.pointerCurrentRaycast = TopHit(screenPoint);
}

bool EventSystem::PointerDown(Vector2 screenPoint, int pointerId, PointerButton button) {
    if (const auto previous = gestures_.find(pointerId); previous != gestures_.end()) {
        // Taken out of the map before its handlers run, so they no longer see this pointer as
        // down.
        Gesture unfinished = std::move(previous->second);
        gestures_.erase(previous);
        Release(unfinished, false);
    }

    Gesture gesture;
    PointerEventData& data = gesture.data;
    data.eventSystem = this;
    data.pointerId = pointerId;
    data.button = button;
    data.position = screenPoint;
    data.pressPosition = screenPoint;
    data.eligibleForClick = true;
    data.pointerCurrentRaycast = TopHit(screenPoint);
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    gesture.consumed = data.pointerCurrentRaycast.IsValid();
    engine::GameObject* hit = data.pointerCurrentRaycast.gameObject;

    // A press within the selected object keeps the selection. Any other press, including one on
    // empty space, clears it before the down event, in which the pressed widget may select itself.
    if (HandlerObject<ISelectHandler>(hit) != CurrentSelected()) {
        SetSelectedGameObject(nullptr);
    }

    gesture.rawPress = WeakOf(hit);
    // Same object as rawPress, but kept separately: a drag that takes over clears rawPress, while
    // this handle still tells Expose whether the press raycast's object exists.
    gesture.pressHit = WeakOf(hit);
    // An object that only handles clicks must become the press target too, since Release clicks
    // only the object that was pressed.
    engine::GameObject* press = HandlerObject<IPointerDownHandler>(hit);
    if (press == nullptr) {
        press = HandlerObject<IPointerClickHandler>(hit);
    }
    gesture.press = WeakOf(press);
    // Searched independently of the press target, so a button inside a scrolling list can take the
    // press while the list takes the drag.
    gesture.drag = WeakOf(HandlerObject<IDragHandler>(hit));
    Expose(gesture);
    Execute<IPointerDownHandler>(press, "OnPointerDown",
                                 [&data](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
    // The down handlers may have destroyed the drag target, so the pointers are renewed before it
    // is used.
    Expose(gesture);
    Execute<IInitializePotentialDragHandler>(
        data.pointerDrag, "OnInitializePotentialDrag",
        [&data](IInitializePotentialDragHandler& handler) { handler.OnInitializePotentialDrag(data); });

    const bool consumed = gesture.consumed;
    gestures_.insert_or_assign(pointerId, std::move(gesture));
    return consumed;
}

bool EventSystem::PointerMove(Vector2 screenPoint, int pointerId) {
    const auto found = gestures_.find(pointerId);
    if (found == gestures_.end()) {
        return IsPointerOverUi(screenPoint);
    }
    // Handlers may end gestures (CancelAll), so work on a copy and put it back if still wanted.
    Gesture gesture = found->second;
    PointerEventData& data = gesture.data;
    Refresh(gesture, screenPoint);
    // Compares squared lengths, measured from the press and not from the last move. With a
    // threshold of 10 a move of (6, 8) gives 36 + 64 = 100 and just counts.
    const bool beyond = (screenPoint - data.pressPosition).SqrMagnitude() >= dragThreshold_ * dragThreshold_;
    if (beyond) {
        // Not restored if the pointer comes back, and applied even when nothing under the press
        // can be dragged.
        data.eligibleForClick = false;
    }
    const auto drag = gesture.drag.lock();
    if (drag != nullptr && !data.dragging && beyond) {
        Expose(gesture);
        Execute<IBeginDragHandler>(drag.get(), "OnBeginDrag",
                                   [&data](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
        // Set after the call, so OnBeginDrag still sees dragging as false. The same move then goes
        // on to deliver the first OnDrag.
        data.dragging = true;
    }
    if (data.dragging && drag != nullptr) {
        const auto press = gesture.press.lock();
        // When another object takes the drag, the pressed one gets its up event now and is
        // forgotten, so Release sends it no second one. An object that is both pressed and dragged
        // stays pressed until the release.
        if (press != nullptr && press != drag) {
            Expose(gesture);
            Execute<IPointerUpHandler>(press.get(), "OnPointerUp",
                                       [&data](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
            gesture.press.reset();
            gesture.rawPress.reset();
        }
        Expose(gesture);
        Execute<IDragHandler>(drag.get(), "OnDrag", [&data](IDragHandler& handler) { handler.OnDrag(data); });
    }
    if (const auto again = gestures_.find(pointerId); again != gestures_.end()) {
        again->second = std::move(gesture);
    }
    return gesture.consumed;
}

bool EventSystem::PointerUp(Vector2 screenPoint, int pointerId) {
    const auto found = gestures_.find(pointerId);
    if (found == gestures_.end()) {
        return false;
    }
    Gesture gesture = std::move(found->second);
    // Removed before Release, so a CancelAll from a handler cannot end this gesture a second time.
    gestures_.erase(found);
    Refresh(gesture, screenPoint);
    Release(gesture, true);
    return gesture.consumed;
}

void EventSystem::CancelAll() {
    auto gestures = std::move(gestures_);
    // A moved-from map is only guaranteed to be in some valid state, so it is emptied explicitly.
    // Handlers may then start new gestures without disturbing the loop.
    gestures_.clear();
    for (auto& [id, gesture] : gestures) {
        Release(gesture, false);
    }
}

// Sends up, then the click if it was earned, then end-drag. The caller has already taken the
// gesture out of the map.
void EventSystem::Release(Gesture& gesture, bool allowClick) {
    PointerEventData& data = gesture.data;
    const auto press = gesture.press.lock();
    Expose(gesture);
    Execute<IPointerUpHandler>(press.get(), "OnPointerUp",
                               [&data](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
    // Looked up after the up: its handler may have changed what is under the pointer.
    engine::GameObject* clickTarget =
        HandlerObject<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject);
    // Press and release must resolve to the same object: sliding from one button to another clicks
    // neither. A press target that handles down but not click gets no click, and neither does a
    // click handler above it.
    if (allowClick && press != nullptr && press.get() == clickTarget && data.eligibleForClick) {
        Expose(gesture);
        Execute<IPointerClickHandler>(press.get(), "OnPointerClick", [&data](IPointerClickHandler& handler) {
            handler.OnPointerClick(data);
        });
    }
    const auto drag = gesture.drag.lock();
    if (data.dragging && drag != nullptr) {
        Expose(gesture);
        Execute<IEndDragHandler>(drag.get(), "OnEndDrag",
                                 [&data](IEndDragHandler& handler) { handler.OnEndDrag(data); });
    }
    data.dragging = false;
}

}  // namespace tobrins::platform::ui
