#pragma once

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::platform::input {

// The device's back action (a phone's back key, Escape on a desktop). The window backend
// presses it; whoever closes the top-most screen listens.
class BackButton {
public:
    void Press() { pressed_.OnNext(reactive::Unit{}); }
    reactive::Observable<reactive::Unit> PressedStream() const { return pressed_; }

    // The one the backend presses.
    static BackButton& Current();

private:
    reactive::Subject<reactive::Unit> pressed_;
};

}  // namespace tobrins::platform::input
