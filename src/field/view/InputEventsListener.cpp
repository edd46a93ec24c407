/*
 * Connects six streams of the input router to the hub of the same gestures, one subscription per
 * stream. The constructor makes the connections and the destructor ends them, so events flow for
 * exactly the lifetime of the object.
 */
#include "field/view/InputEventsListener.h"

#include "platform/input/InputRouter.h"
#include "platform/ui/PointerEventData.h"

namespace tobrins::field::view {

namespace ui = platform::ui;

InputEventsListener::InputEventsListener(platform::input::InputRouter* router) {
    if (router == nullptr) {
        return;
    }
    subscriptions_.Add(router->InitializePotentialDragStream().Subscribe(
        [this](const ui::PointerEventData& data) { inputEvents_.OnInitializePotentialDrag(data); }));
    subscriptions_.Add(router->BeginDragStream().Subscribe(
        [this](const ui::PointerEventData& data) { inputEvents_.OnBeginDrag(data); }));
    subscriptions_.Add(router->EndDragStream().Subscribe(
        [this](const ui::PointerEventData& data) { inputEvents_.OnEndDrag(data); }));
    subscriptions_.Add(router->DragStream().Subscribe(
        [this](const ui::PointerEventData& data) { inputEvents_.OnDrag(data); }));
    subscriptions_.Add(router->PointerUpStream().Subscribe(
        [this](const ui::PointerEventData& data) { inputEvents_.OnPointerUp(data); }));
    subscriptions_.Add(router->PointerDownStream().Subscribe(
        [this](const ui::PointerEventData& data) { inputEvents_.OnPointerDown(data); }));
}

// The subscribed lambdas hold this and write to inputEvents_, so the subscriptions have to end
// before the hub is destroyed.
InputEventsListener::~InputEventsListener() {
    subscriptions_.Dispose();
}

}  // namespace tobrins::field::view
