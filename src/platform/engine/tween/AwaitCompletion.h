#pragma once

#include "platform/engine/tween/Tween.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace tobrins::platform::engine::tween {

// Completes when the tween completes (at once for one that already has, or an empty handle) and
// ends canceled when the tween is killed before its end. Canceling the token kills the tween where
// it stands (no OnComplete) and ends the wait canceled.
task::Task<> AwaitCompletion(Tween tween, task::CancellationToken token = {});

}  // namespace tobrins::platform::engine::tween
