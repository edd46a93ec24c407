/*
 * Re-emits the events of the listener's hub on one of two hubs of its own. The press makes the
 * only entity lookup, and its result, kept in two pointers, routes the drag and the release that
 * follow. The press itself and the potential drag reach both hubs. The release leaves the pointers
 * in place, so they stay readable until the next press replaces them.
 */
#include "field/view/InputEventsService.h"

#include "field/Entity.h"
#include "field/IClickableEntity.h"
#include "field/IDraggableEntity.h"
#include "field/view/InputEntityProvider.h"
#include "field/view/InputEventsListener.h"
#include "platform/ui/PointerEventData.h"

namespace tobrins::field::view {

namespace ui = platform::ui;

InputEventsService::InputEventsService(InputEventsListener& listener, const InputEntityProvider& inputUtil)
    : inputEvents_(listener), inputUtil_(inputUtil) {}

// Makes the same choice as DragRoute, but returns the interface to subscribe to. The answer can
// change with each press, so a reference kept from an earlier press may be the other hub.
IInputEvents& InputEventsService::CurrentDragEvents() {
    return draggableEntity_ != nullptr ? entityEvents_ : scrollEvents_;
}

void InputEventsService::Initialize() {
    InputEvents& source = inputEvents_.Events();
    tokens_[0] = source.InitializePotentialDrag().Add(
        [this](const ui::PointerEventData& data) { OnInitializePotentialDrag(data); });
    tokens_[1] = source.BeginDrag().Add([this](const ui::PointerEventData& data) { OnBeginDrag(data); });
    tokens_[2] = source.EndDrag().Add([this](const ui::PointerEventData& data) { OnEndDrag(data); });
    tokens_[3] = source.Drag().Add([this](const ui::PointerEventData& data) { OnDrag(data); });
    tokens_[4] = source.PointerUp().Add([this](const ui::PointerEventData& data) { OnPointerUp(data); });
    tokens_[5] = source.PointerDown().Add([this](const ui::PointerEventData& data) { OnPointerDown(data); });
}

// Each slot of tokens_ must match the event it was filled from in Initialize. The handlers hold
// this, so Dispose has to run while both the service and the listener exist.
void InputEventsService::Dispose() {
    InputEvents& source = inputEvents_.Events();
    source.InitializePotentialDrag().Remove(tokens_[0]);
    source.BeginDrag().Remove(tokens_[1]);
    source.EndDrag().Remove(tokens_[2]);
    source.Drag().Remove(tokens_[3]);
    source.PointerUp().Remove(tokens_[4]);
    source.PointerDown().Remove(tokens_[5]);
}

void InputEventsService::OnInitializePotentialDrag(const ui::PointerEventData& data) {
    scrollEvents_.OnInitializePotentialDrag(data);
    entityEvents_.OnInitializePotentialDrag(data);
}

void InputEventsService::OnPointerDown(const ui::PointerEventData& data) {
    // The picks are stored before either hub hears the press, so its handlers already see the new
    // entities. When nothing is hit, both casts give null and the picks of the previous press are
    // cleared.
    auto pick = inputUtil_.GetEntityByScreenPosWithPriority<Entity, IDraggableEntity>(data.position);
    clickableEntity_ = dynamic_cast<IClickableEntity*>(pick.get()) != nullptr ? pick : nullptr;
    draggableEntity_ = dynamic_cast<IDraggableEntity*>(pick.get()) != nullptr ? pick : nullptr;
    scrollEvents_.OnPointerDown(data);
    entityEvents_.OnPointerDown(data);
}

void InputEventsService::OnPointerUp(const ui::PointerEventData& data) {
    // Either pick sends the release to the entity hub. After a press on an entity that is only
    // clickable, a drag has cleared that pick, so the release goes to the scroll hub.
    if (clickableEntity_ != nullptr || draggableEntity_ != nullptr) {
        entityEvents_.OnPointerUp(data);
    } else {
        scrollEvents_.OnPointerUp(data);
    }
}

void InputEventsService::OnBeginDrag(const ui::PointerEventData& data) {
    // A press on a tappable entity that moves scrolls instead, and its release taps nothing.
    clickableEntity_ = nullptr;
    DragRoute().OnBeginDrag(data);
}

void InputEventsService::OnDrag(const ui::PointerEventData& data) {
    DragRoute().OnDrag(data);
}

void InputEventsService::OnEndDrag(const ui::PointerEventData& data) {
    DragRoute().OnEndDrag(data);
}

}  // namespace tobrins::field::view
