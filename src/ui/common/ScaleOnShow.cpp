/*
 * Builds the scale animation played on show: a wait followed by a scale tween with overshoot.
 */
#include "ui/common/ScaleOnShow.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Sequence.h"
#include "platform/engine/tween/TransformTargets.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::ui::common {

namespace tween = platform::engine::tween;

tween::Tween ScaleOnShow::Play() {
    // Without a rectangle an empty tween is returned.
    if (Rect == nullptr) {
        return {};
    }
    platform::engine::Transform& transform = Rect->Owner().GetTransform();
    // Applied at once rather than when the tween starts, so the start scale already holds during
    // the delay.
    transform.localScale = platform::engine::Vector3{StartScale, StartScale, StartScale};
    tween::Sequence sequence = tween::Sequence::Create();
    sequence.AppendInterval(Delay);
    sequence.Append(
        tween::Tweens::Scale(tween::LocalScaleOf(transform), EndScale, Time).SetEase(tween::Ease::OutBack));
    return sequence;
}

}  // namespace tobrins::ui::common
