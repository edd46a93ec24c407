/*
 * Plays a help popup's reveal as one tween sequence, built afresh at each start from the
 * rectangles and steps a subclass lists. The sequence is the only state, and every query or stop
 * checks that it is valid first.
 */
#include "ui/common/HelpWindowAnimation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/tween/TransformTargets.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::ui::common {

namespace tween = platform::engine::tween;

void HelpWindowAnimation::StartAnimation() {
    // A restart in the middle must stop the old sequence, or two would drive the same scales.
    if (sequence_.IsValid() && sequence_.IsActive()) {
        sequence_.Kill();
    }
    for (platform::ui::RectTransform* rect : Rectangles()) {
        if (rect != nullptr) {
            rect->Owner().GetTransform().localScale = platform::engine::Vector3::Zero();
        }
    }
    sequence_ = tween::Sequence::Create();
    sequence_.AppendInterval(StartDelay);
    for (const Step& step : Steps()) {
        // A missing rectangle drops its pause too, so later steps move up.
        if (step.rect == nullptr) {
            continue;
        }
        sequence_.Append(tween::Tweens::Scale(tween::LocalScaleOf(step.rect->Owner().GetTransform()),
                                              step.reverted ? RevertedTargetScale : TargetScale,
                                              AnimationTime)
                             .SetEase(AnimationEase));
        // The last step's pause counts as well: five steps with a start delay of 1, 0.5 per
        // scaling and 0.2 per pause run 1 + 2.5 + 1 = 4.5 seconds.
        if (step.intervalAfter) {
            sequence_.AppendInterval(AnimationDelay);
        }
    }
    // A view switched off in the middle shows its pictures whole when it comes back.
    sequence_.OnUpdate([this] {
        if (!Owner().ActiveInHierarchy() && sequence_.IsActive()) {
            sequence_.Complete();
        }
    });
    sequence_.SetLink(Owner().GetCancellationTokenOnDestroy());
}

bool HelpWindowAnimation::IsAnimating() const {
    return sequence_.IsValid() && sequence_.IsActive() && !sequence_.IsComplete();
}

void HelpWindowAnimation::OnDestroy() {
    if (sequence_.IsValid() && sequence_.IsActive()) {
        sequence_.Kill();
    }
}

}  // namespace tobrins::ui::common
