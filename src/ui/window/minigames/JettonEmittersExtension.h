#pragma once

#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace tobrins::ui::common {
class EmitterController;
class IEmitterOrigin;
class IEmitterTarget;
}  // namespace tobrins::ui::common

namespace tobrins::ui::window::minigames {

// Flies the settings' count of jetton icons from the origin to the target and completes when all
// have landed (at once without a controller, its builder or any icon); throws the cancellation
// when the token ends it first.
platform::task::Task<> SendJettonEmitters(ui::common::EmitterController* controller,
                                          ui::common::IEmitterOrigin& origin,
                                          ui::common::IEmitterTarget& target,
                                          platform::task::CancellationToken token);

}  // namespace tobrins::ui::window::minigames
