#pragma once

#include <memory>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"

namespace tobrins::platform::ui {

// A control that announces clicks: a press and release of the primary button over it while
// it is usable. The stream goes away with the button (its subscribers are released).
class Button : public Selectable, public IPointerClickHandler {
public:
    Button() = default;
    // A copy has its own click stream, with nobody listening yet.
    Button(const Button& other) : Selectable(other) {}
    std::unique_ptr<engine::Behaviour> Clone() const override { return std::make_unique<Button>(*this); }

    reactive::Observable<reactive::Unit> OnClick() const { return clicks_.AsObservable(); }

    // Clicks as the player would: only while the button is usable. Returns whether it clicked.
    bool Press();
    // Tells the listeners of a click without any touch, usable or not (a guide pressing it).
    void InvokeClick() { clicks_.OnNext(reactive::Unit{}); }

    void OnPointerClick(PointerEventData& eventData) override;

private:
    reactive::Subject<reactive::Unit> clicks_;
};

}  // namespace tobrins::platform::ui
