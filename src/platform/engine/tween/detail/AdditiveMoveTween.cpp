/*
 * Applies an offset as a series of differences: ApplyAt works out how much is wanted now,
 * subtracts applied_ and adds the rest to the target. With an offset of 10 on x, going from eased
 * 0.2 to 0.5 adds 3.
 */
#include "platform/engine/tween/detail/AdditiveMoveTween.h"

#include <utility>

namespace tobrins::platform::engine::tween::detail {

AdditiveMoveTween::AdditiveMoveTween(TweenTarget<Vector3> target, Vector3 offset, double duration, Ease ease)
    : TweenCore(duration, ease), target_(std::move(target)), offset_(offset) {}

void AdditiveMoveTween::CaptureStart() {
    applied_ = Vector3::Zero();
}

void AdditiveMoveTween::ApplyAt(std::int64_t /*loop*/, double t) {
    const double eased = EasedAt(t);
    // The ends use the exact offset or zero, so applied_ carries no scaling error there.
    const Vector3 wanted = eased == 1.0   ? offset_
                           : eased == 0.0 ? Vector3::Zero()
                                          : offset_ * static_cast<float>(eased);
    const Vector3 step = wanted - applied_;
    applied_ = wanted;
    target_.set(target_.get() + step);
}

}  // namespace tobrins::platform::engine::tween::detail
