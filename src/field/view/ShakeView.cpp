/*
 * Runs at most one shake at a time, held in tween_, on an object that need not be this view's
 * owner.
 */
#include "field/view/ShakeView.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/tween/TransformTargets.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/log/Logger.h"

namespace tobrins::field::view {

namespace tween = platform::engine::tween;

void ShakeView::Shake(std::function<void()> onUpdate, std::function<void()> onComplete) {
    // Done before the null check, so a running shake ends even when no object is set any more.
    if (tween_.IsActive()) {
        tween_.Kill(true);
    }
    if (shakedObject_ == nullptr) {
        // Neither callback is called on this path.
        platform::log::Logger::Error("ShakeView> No object to shake");
        return;
    }
    tween_ = tween::Tweens::ShakePosition(tween::LocalPositionOf(shakedObject_->GetTransform()), duration_,
                                          strength_, kVibrato, kRandomness, true);
    tween_.SetLink(shakedObject_->OnDestroyAsObservable())
        .OnUpdate(std::move(onUpdate))
        .OnComplete(std::move(onComplete));
}

void ShakeView::OnDestroy() {
    // Unlike in Shake, the tween is dropped without being completed.
    tween_.Kill(false);
    tween_ = {};
}

}  // namespace tobrins::field::view
