#pragma once

#include "platform/engine/Behaviour.h"

namespace tobrins::platform::testing {

// Advances the current tween and animator managers once a frame, after every Update, as the game
// does, so views under the driver animate exactly as they do in a run. The driver keeps it on an
// object of its own in the persistent scene, added before anything else, so it ticks first in
// LateUpdate.
class FrameServicesTicker : public engine::Behaviour {
protected:
    void LateUpdate() override;
};

}  // namespace tobrins::platform::testing
