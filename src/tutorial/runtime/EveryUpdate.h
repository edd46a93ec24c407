#pragma once

#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::tutorial {

// A stream that fires once a frame, in the main loop's update phase, from the frame after the
// subscription on, until the subscription is disposed. Each subscription polls on its own.
platform::reactive::Observable<platform::reactive::Unit> EveryUpdate();

}  // namespace tobrins::tutorial
