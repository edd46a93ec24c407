/*
 * Ticks the current tween manager before the current animator manager, looking both up through
 * Current() on each LateUpdate.
 */
#include "platform/testing/FrameServicesTicker.h"

#include "platform/engine/animation/AnimatorManager.h"
#include "platform/engine/tween/TweenManager.h"

namespace tobrins::platform::testing {

void FrameServicesTicker::LateUpdate() {
    engine::tween::TweenManager::Current().Tick();
    engine::animation::AnimatorManager::Current().Tick();
}

}  // namespace tobrins::platform::testing
