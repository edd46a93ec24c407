/*
 * Turns the device's samples into gestures, one per pointer id, and hands each to the UI, to the
 * world streams or to nobody. OnDown picks the route and stores it in gestures_; OnMove and OnUp
 * follow the stored route without asking the blocker again. A handler called in the middle may
 * release the pointer or press it anew, so OnDown and OnMove check with IsCurrent before they
 * touch the stored gesture again.
 */
#include "platform/input/InputRouter.h"

#include <cmath>

#include "platform/input/InputBlocker.h"
#include "platform/input/PointerDevice.h"
#include "platform/log/Logger.h"
#include "platform/ui/EventSystem.h"

namespace tobrins::platform::input {

InputRouter::InputRouter(PointerDevice& device, const InputBlocker& blocker, ui::EventSystem* eventSystem)
    : device_(device), blocker_(blocker), eventSystem_(eventSystem), dragThreshold_(ui::EventSystem::kDefaultDragThreshold) {
    subscription_ = device.Samples().Subscribe([this](const PointerSample& sample) { OnSample(sample); });
}

InputRouter::~InputRouter() {
    // The callback captures this, so it is cut off while the members it uses are still alive.
    subscription_.Dispose();
}

void InputRouter::SetDragThreshold(float pixels) {
    // NaN fails every comparison, so the test for a negative value alone would let it in, and no
    // drag would ever begin. Zero is accepted: any move then begins a drag.
    if (std::isnan(pixels) || pixels < 0.0f) {
        log::Logger::Warning("Input> drag threshold {} refused; it stays {}", pixels, dragThreshold_);
        return;
    }
    dragThreshold_ = pixels;
}

std::optional<PointerRoute> InputRouter::RouteOf(int pointerId) const {
    const auto found = gestures_.find(pointerId);
    // Also the answer while a release is being reported, as OnUp removes the gesture first.
    if (found == gestures_.end()) {
        return std::nullopt;
    }
    return found->second.route;
}

void InputRouter::OnSample(const PointerSample& sample) {
    switch (sample.phase) {
        case PointerPhase::Down:
            OnDown(sample);
            return;
        case PointerPhase::Move:
            OnMove(sample);
            return;
        case PointerPhase::Up:
            OnUp(sample);
            return;
    }
}

void InputRouter::OnDown(const PointerSample& sample) {
    Gesture gesture;
    // Pointer ids are reused from press to press; this counter tells a new gesture from the one it
    // replaced.
    gesture.id = nextGestureId_++;
    ui::PointerEventData& data = gesture.data;
    data.pointerId = sample.pointerId;
    data.button = sample.button;
    data.position = sample.position;
    data.pressPosition = sample.position;
    data.eligibleForClick = true;
    if (blocker_.IsBlocked()) {
        gesture.route = PointerRoute::Blocked;
        // Stored although nobody gets it: RouteOf can answer Blocked until the release, and
        // lifting the block midway does not revive the gesture.
        gestures_.insert_or_assign(sample.pointerId, gesture);
        return;
    }
    // Known before the UI hears of it, so a UI handler asking for the route gets an answer.
    gesture.route = PointerRoute::Ui;
    gestures_.insert_or_assign(sample.pointerId, gesture);
    const bool tookByUi = UiEvents().PointerDown(sample.position, sample.pointerId, sample.button);
    // If a UI handler released the pointer, at() below would throw; if it pressed again, the newer
    // gesture would be given this one's route.
    if (tookByUi || !IsCurrent(sample.pointerId, gesture.id)) {
        return;
    }
    gestures_.at(sample.pointerId).route = PointerRoute::World;
    pointerDown_.OnNext(data);
    if (IsCurrent(sample.pointerId, gesture.id)) {
        initializePotentialDrag_.OnNext(data);
    }
}

void InputRouter::OnMove(const PointerSample& sample) {
    const auto found = gestures_.find(sample.pointerId);
    if (found == gestures_.end() || found->second.route == PointerRoute::Blocked) {
        return;
    }
    // Copied out before the UI call, since a handler there may erase the entry and leave found
    // dangling.
    const PointerRoute route = found->second.route;
    const std::uint64_t id = found->second.id;
    UiEvents().PointerMove(sample.position, sample.pointerId);
    if (route != PointerRoute::World || !IsCurrent(sample.pointerId, id)) {
        return;
    }
    // Listeners get a copy: one of them may end the gesture (or start another) under our feet.
    Gesture& stored = gestures_.at(sample.pointerId);
    ui::PointerEventData data = stored.data;
    data.delta = sample.position - data.position;
    data.position = sample.position;
    // Squared lengths save the root: with a threshold of 10, a point (6, 8) away from the press
    // gives 36 + 64 = 100 >= 100, which is beyond.
    const bool beyond =
        (sample.position - data.pressPosition).SqrMagnitude() >= dragThreshold_ * dragThreshold_;
    if (beyond) {
        // Not set back later, so a pointer that returns to its press point is still no click.
        data.eligibleForClick = false;
    }
    const bool begins = beyond && !data.dragging;
    data.dragging = data.dragging || begins;
    // Stored before the listeners run, so a move reported from inside one takes its delta from
    // here and does not begin the drag twice.
    stored.data = data;
    if (begins) {
        beginDrag_.OnNext(data);
        if (!IsCurrent(sample.pointerId, id)) {
            return;
        }
    }
    if (data.dragging) {
        drag_.OnNext(data);
    }
}

void InputRouter::OnUp(const PointerSample& sample) {
    const auto found = gestures_.find(sample.pointerId);
    if (found == gestures_.end()) {
        return;
    }
    Gesture gesture = found->second;
    // Removed before anyone is told: a handler may press this pointer again, and erasing
    // afterwards would take the new gesture away.
    gestures_.erase(found);
    if (gesture.route == PointerRoute::Blocked) {
        return;
    }
    UiEvents().PointerUp(sample.position, sample.pointerId);
    if (gesture.route != PointerRoute::World) {
        return;
    }
    // This is the local copy, so a begun drag gets its EndDrag even if a listener of PointerUp
    // starts another gesture. Both events still carry dragging as true.
    ui::PointerEventData& data = gesture.data;
    data.delta = sample.position - data.position;
    data.position = sample.position;
    pointerUp_.OnNext(data);
    if (data.dragging) {
        endDrag_.OnNext(data);
        data.dragging = false;
    }
}

bool InputRouter::IsCurrent(int pointerId, std::uint64_t gestureId) const {
    const auto found = gestures_.find(pointerId);
    return found != gestures_.end() && found->second.id == gestureId;
}

ui::EventSystem& InputRouter::UiEvents() const {
    return eventSystem_ != nullptr ? *eventSystem_ : ui::EventSystem::Current();
}

}  // namespace tobrins::platform::input
