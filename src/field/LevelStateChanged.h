#pragma once

#include "common/Signal.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::field {

// Raised when the player buys a tobrin and the level's count rises; buyers dispatch the signal, then
// publish on Changed.
class LevelStateChanged : public common::Signal<> {
public:
    platform::reactive::Subject<platform::reactive::Unit>& Changed() { return changed_; }

private:
    platform::reactive::Subject<platform::reactive::Unit> changed_;
};

}  // namespace tobrins::field
