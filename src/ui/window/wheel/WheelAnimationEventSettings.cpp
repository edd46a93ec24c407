/*
 * Places a timed event on an animator's reward clip and turns its firing into a notification on a
 * subject. SetEvent looks the clip up, adds the event and subscribes a handler that calls
 * SendEvent. The animator and the handler are both remembered, which is how a repeated call is
 * recognised.
 */
#include "ui/window/wheel/WheelAnimationEventSettings.h"

#include <algorithm>

#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/AnimatorController.h"
#include "platform/log/Logger.h"

namespace tobrins::ui::window::wheel {

bool WheelAnimationEventSettings::GetTargetClip(const platform::engine::animation::Animator& animator,
                                                const std::string& name,
                                                const platform::engine::animation::AnimationClip*& clip) {
    clip = animator.FindClip(name);
    return clip != nullptr;
}

bool WheelAnimationEventSettings::SetEvent(platform::engine::animation::Animator& animator) {
    // A second event on the same clip would raise the stream twice per play.
    if (animator_ == &animator && HasEvent()) {
        return true;
    }
    const platform::engine::animation::AnimationClip* clip = nullptr;
    if (!GetTargetClip(animator, clip_, clip)) {
        platform::log::Logger::Warning(
            "WheelWindow> The reward animation has no clip {}; the reward flies "
            "when the animation ends",
            clip_);
        return false;
    }
    // With the default 0.6, a clip of length 0.4 gets its event at 0.4.
    const double time = std::min(rewardedTime_, clip->length);
    animator.AddClipEvent(clip_, time, EventFunction);
    handler_ = animator.AddEventHandler(
        EventFunction, [this](const platform::engine::animation::AnimationEvent&) { SendEvent(); });
    animator_ = &animator;
    return true;
}

}  // namespace tobrins::ui::window::wheel
