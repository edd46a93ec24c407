/*
 * Tweens a view's local scale to one on opening and to zero on closing. Both go through ScaleTo
 * and one WindowTween, whose stopped state decides whether anything happens at all. The view is
 * held weakly, so the animation does not keep it alive.
 */
#include "ui/window/ScaleAnimation.h"

#include <utility>

#include "common/Constants.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/tween/TransformTargets.h"
#include "platform/engine/tween/Tweens.h"

namespace tobrins::ui::window {
namespace {

using platform::engine::Vector3;

}  // namespace

ScaleAnimation::ScaleAnimation(platform::engine::GameObject& view) : view_(view.Weak()) {}

void ScaleAnimation::Open(std::function<void()> onComplete) {
    const auto view = view_.lock();
    // After Stop the scale must stay untouched: ScaleTo would return early and leave the view at
    // zero.
    if (view != nullptr && !view->IsDestroyed() && !tween_.IsStopped()) {
        view->GetTransform().localScale = Vector3::Zero();
    }
    ScaleTo(1.0f, std::move(onComplete));
}

void ScaleAnimation::Close(std::function<void()> onComplete) {
    ScaleTo(0.0f, std::move(onComplete));
}

void ScaleAnimation::ScaleTo(float end, std::function<void()> onComplete) {
    const auto view = view_.lock();
    // Checked before the missing view, so a stopped animation does not run onComplete through that
    // branch.
    if (tween_.IsStopped()) {
        return;
    }
    if (view == nullptr || view->IsDestroyed()) {
        // Nothing left to animate: the window's end still follows.
        if (onComplete) {
            onComplete();
        }
        return;
    }
    tween_.Run(
        [&view, end] {
            return platform::engine::tween::Tweens::Scale(
                       platform::engine::tween::LocalScaleOf(view->GetTransform()), Vector3{end, end, end},
                       tobrins::common::Constants::Animation::WindowOpenDuration)
                .SetLink(view->OnDestroyAsObservable());
        },
        std::move(onComplete));
}

}  // namespace tobrins::ui::window
