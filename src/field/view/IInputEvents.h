#pragma once

#include "platform/reactive/Event.h"

namespace tobrins::platform::ui {
struct PointerEventData;
}

namespace tobrins::field::view {

// A hub of the six pointer events of a gesture on the field. Listeners run in the order they were
// added.
class IInputEvents {
public:
    using PointerEvent = platform::reactive::Event<const platform::ui::PointerEventData&>;

    virtual ~IInputEvents() = default;

    virtual PointerEvent& InitializePotentialDrag() = 0;
    virtual PointerEvent& BeginDrag() = 0;
    virtual PointerEvent& EndDrag() = 0;
    virtual PointerEvent& Drag() = 0;
    virtual PointerEvent& PointerUp() = 0;
    virtual PointerEvent& PointerDown() = 0;

protected:
    IInputEvents() = default;
    IInputEvents(const IInputEvents&) = default;
    IInputEvents& operator=(const IInputEvents&) = default;
};

}  // namespace tobrins::field::view
