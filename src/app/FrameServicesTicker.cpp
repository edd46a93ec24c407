/*
 * Ticks the shared tween manager and then the animator manager, so animators advance after the
 * frame's tweens have moved.
 */
#include "app/FrameServicesTicker.h"

#include "platform/engine/animation/AnimatorManager.h"
#include "platform/engine/tween/TweenManager.h"

namespace tobrins::app {

void FrameServicesTicker::LateUpdate() {
    platform::engine::tween::TweenManager::Current().Tick();
    platform::engine::animation::AnimatorManager::Current().Tick();
}

}  // namespace tobrins::app
