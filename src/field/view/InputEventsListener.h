#pragma once

#include "field/view/InputEvents.h"
#include "platform/reactive/CompositeDisposable.h"

namespace tobrins::platform::input {
class InputRouter;
}

namespace tobrins::field::view {

// Where touches on the field enter: the gestures the router gives the world, those that no window
// or popup took, passed on unchanged. Without a router (a run without a window) nothing arrives.
class InputEventsListener {
public:
    explicit InputEventsListener(platform::input::InputRouter* router);
    ~InputEventsListener();
    InputEventsListener(const InputEventsListener&) = delete;
    InputEventsListener& operator=(const InputEventsListener&) = delete;

    InputEvents& Events() { return inputEvents_; }

private:
    InputEvents inputEvents_;
    platform::reactive::CompositeDisposable subscriptions_;
};

}  // namespace tobrins::field::view
