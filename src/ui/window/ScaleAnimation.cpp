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
    view->GetTransform().localScale = Vector3::Zero();
    tween_.Run(
        [&view] {
            return platform::engine::tween::Tweens::Scale(
                       platform::engine::tween::LocalScaleOf(view->GetTransform()), Vector3::One(),
                       tobrins::common::Constants::Animation::WindowOpenDuration)
                .SetLink(view->OnDestroyAsObservable());
        },
        std::move(onComplete));
}

void ScaleAnimation::Close(std::function<void()> onComplete) {
    const auto view = view_.lock();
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
        [&view] {
            return platform::engine::tween::Tweens::Scale(
                       platform::engine::tween::LocalScaleOf(view->GetTransform()), Vector3::Zero(),
                       tobrins::common::Constants::Animation::WindowOpenDuration)
                .SetLink(view->OnDestroyAsObservable());
        },
        std::move(onComplete));
}

}  // namespace tobrins::ui::window
