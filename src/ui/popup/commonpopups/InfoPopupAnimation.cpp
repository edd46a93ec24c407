/*
 * Plays the reveal as one tween sequence rebuilt on each start: the parts are first set to zero
 * scale, then one scale tween per present part is appended with gaps between them. Cloning happens
 * in two steps, because the copied part pointers still name the source's objects until OnCloned
 * maps them.
 */
#include "ui/popup/commonpopups/InfoPopupAnimation.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/TransformTargets.h"
#include "platform/engine/tween/Tweens.h"

namespace tobrins::ui::popup::commonpopups {

using platform::engine::Vector3;
namespace tween = platform::engine::tween;

// The sequence is left out, so a copy starts with no reveal of its own running.
std::unique_ptr<platform::engine::Behaviour> InfoPopupAnimation::Clone() const {
    auto copy = std::make_unique<InfoPopupAnimation>();
    copy->parts_ = parts_;
    copy->startDelay_ = startDelay_;
    copy->animationDelay_ = animationDelay_;
    copy->scale_ = scale_;
    copy->scaleReverted_ = scaleReverted_;
    copy->animationTime_ = animationTime_;
    copy->ease_ = ease_;
    return copy;
}

void InfoPopupAnimation::OnCloned(const platform::engine::CloneMap& map) {
    for (auto& part : parts_) {
        part = map.Map(part);
    }
}

void InfoPopupAnimation::StartAnimation() {
    // A reveal started again begins from nothing, not from where the last one stopped.
    sequence_.Kill();
    for (platform::engine::GameObject* part : parts_) {
        if (part != nullptr) {
            part->GetTransform().localScale = Vector3::Zero();
        }
    }
    sequence_ = tween::Sequence::Create();
    sequence_.AppendInterval(startDelay_);
    // With a start delay of 0.2, a gap of 0.1 and the default time of 0.5, part 0 grows from 0.2
    // to 0.7 and part 1 starts at 0.8.
    for (std::size_t index = 0; index < PartCount; ++index) {
        platform::engine::GameObject* part = parts_[index];
        if (part != nullptr) {
            sequence_.Append(tween::Tweens::Scale(tween::LocalScaleOf(part->GetTransform()),
                                                  index == MirroredPart ? scaleReverted_ : scale_,
                                                  animationTime_)
                                 .SetEase(ease_));
        }
        // Added for a missing part too, which therefore costs its gap but no growing time.
        sequence_.AppendInterval(animationDelay_);
    }
    sequence_.SetLink(OnDestroyAsObservable());
}

void InfoPopupAnimation::OnEnabledChanged() {
    if (!Enabled() && sequence_.IsActive()) {
        sequence_.Complete();
    }
}

}  // namespace tobrins::ui::popup::commonpopups
