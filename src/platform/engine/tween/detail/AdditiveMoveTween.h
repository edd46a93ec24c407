#pragma once

#include "platform/engine/Vector3.h"
#include "platform/engine/tween/TweenTarget.h"
#include "platform/engine/tween/detail/TweenCore.h"

namespace tobrins::platform::engine::tween::detail {

// Moves a target by an offset through changes only: each step adds what the offset grew by since
// the last step to the target's current value, so several such tweens on one target add up.
class AdditiveMoveTween final : public TweenCore {
public:
    AdditiveMoveTween(TweenTarget<Vector3> target, Vector3 offset, double duration, Ease ease);

protected:
    void CaptureStart() override;
    void ApplyAt(std::int64_t loop, double t) override;

private:
    TweenTarget<Vector3> target_;
    Vector3 offset_;
    Vector3 applied_;
};

}  // namespace tobrins::platform::engine::tween::detail
