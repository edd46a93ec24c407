/*
 * Slides a view between its resting local position and a point one view width or height from zero
 * on the moving axis. The constructor records the resting position, so the view must already be in
 * place by then. Directions are read when Open or Close is called, so SetDirection has to come
 * first.
 */
#include "ui/window/SwipeAnimation.h"

#include <utility>

#include "common/Constants.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/TransformTargets.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::ui::window {

using platform::engine::Vector3;

SwipeAnimation::SwipeAnimation(platform::engine::GameObject& view)
    : view_(view.Weak()), localPosition_(view.GetTransform().localPosition) {}

// Returns itself so both directions can be set in one chain.
SwipeAnimation& SwipeAnimation::SetDirection(Mode mode, Direction direction) {
    (mode == Mode::Open ? openDirection_ : closeDirection_) = direction;
    return *this;
}

Vector3 SwipeAnimation::OffScreenPosition(Direction direction) const {
    const auto view = view_.lock();
    if (view == nullptr) {
        return localPosition_;
    }
    // The view's own size gives the distance: a view 1000 wide resting at (0, 20, 0) gets (-1000,
    // 20, 0) for Left.
    const platform::ui::Rect rect = platform::ui::RectTransform::Of(*view).LocalRect();
    switch (direction) {
        case Direction::Left:
            return {-rect.width, localPosition_.y, 0.0f};
        case Direction::Right:
            return {rect.width, localPosition_.y, 0.0f};
        case Direction::Down:
            return {localPosition_.x, -rect.height, 0.0f};
        case Direction::Up:
            return {localPosition_.x, rect.height, 0.0f};
    }
    return localPosition_;
}

void SwipeAnimation::Open(std::function<void()> onComplete) {
    const auto view = view_.lock();
    // A stopped animation must not move the view, since MoveTo would return early and leave it off
    // screen.
    if (view != nullptr && !tween_.IsStopped()) {
        view->GetTransform().localPosition = OffScreenPosition(openDirection_);
    }
    MoveTo(localPosition_, std::move(onComplete));
}

void SwipeAnimation::Close(std::function<void()> onComplete) {
    // The end point is worked out now, from the view's current size.
    MoveTo(OffScreenPosition(closeDirection_), std::move(onComplete));
}

void SwipeAnimation::MoveTo(Vector3 end, std::function<void()> onComplete) {
    const auto view = view_.lock();
    // Comes before the missing-view branch, which would otherwise run onComplete after Stop.
    if (tween_.IsStopped()) {
        return;
    }
    if (view == nullptr || view->IsDestroyed()) {
        // With no view to move, completion runs at once, so a caller waiting for it can go on.
        if (onComplete) {
            onComplete();
        }
        return;
    }
    tween_.Run(
        [&view, end] {
            return platform::engine::tween::Tweens::Move(
                       platform::engine::tween::LocalPositionOf(view->GetTransform()), end,
                       tobrins::common::Constants::Animation::WindowOpenDuration)
                .SetLink(view->OnDestroyAsObservable());
        },
        std::move(onComplete));
}

}  // namespace tobrins::ui::window
