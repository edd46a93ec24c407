/*
 * Holds six pointer events and hands each one to whoever listens. Receivers register through the
 * accessors of the interface, while the sender calls the matching On method, which invokes that
 * one event with the data unchanged. Nothing is remembered between calls, so the order and pairing
 * of gestures are up to the sender.
 */
#pragma once

#include "field/view/IInputEvents.h"

namespace tobrins::field::view {

class InputEvents final : public IInputEvents {
public:
    InputEvents() = default;
    InputEvents(const InputEvents&) = delete;
    InputEvents& operator=(const InputEvents&) = delete;

    PointerEvent& InitializePotentialDrag() override { return initializePotentialDrag_; }
    PointerEvent& BeginDrag() override { return beginDrag_; }
    PointerEvent& EndDrag() override { return endDrag_; }
    PointerEvent& Drag() override { return drag_; }
    PointerEvent& PointerUp() override { return pointerUp_; }
    PointerEvent& PointerDown() override { return pointerDown_; }

    // Sending is const, so a sender needs only a const hub, while the accessors that let listeners
    // register need a mutable one.
    void OnInitializePotentialDrag(const platform::ui::PointerEventData& data) const {
        initializePotentialDrag_.Invoke(data);
    }
    void OnBeginDrag(const platform::ui::PointerEventData& data) const { beginDrag_.Invoke(data); }
    void OnEndDrag(const platform::ui::PointerEventData& data) const { endDrag_.Invoke(data); }
    void OnDrag(const platform::ui::PointerEventData& data) const { drag_.Invoke(data); }
    void OnPointerUp(const platform::ui::PointerEventData& data) const { pointerUp_.Invoke(data); }
    void OnPointerDown(const platform::ui::PointerEventData& data) const { pointerDown_.Invoke(data); }

private:
    PointerEvent initializePotentialDrag_;
    PointerEvent beginDrag_;
    PointerEvent endDrag_;
    PointerEvent drag_;
    PointerEvent pointerUp_;
    PointerEvent pointerDown_;
};

}  // namespace tobrins::field::view
