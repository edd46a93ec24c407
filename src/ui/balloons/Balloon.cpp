/*
 * Drives a balloon from its invisible opening to its pop. Open hides it and stores the direction,
 * then FrameStep places it on three frames in a row and calls Show on the third. Show raises the
 * flag that makes FrameStep return early, so placement stops once the pop owns the body's scale.
 */
#include "ui/balloons/Balloon.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "ui/balloons/BallonAnimationController.h"
#include "ui/balloons/MaxWidthComponent.h"

namespace tobrins::ui::balloons {

void Balloon::SetParts(const Parts& parts) {
    balloonRect_.Reset(parts.BalloonRect);
    tipGroup_.Reset(parts.TipGroup);
    tipRect_.Reset(parts.TipRect);
    showAnimation_.Reset(parts.ShowAnimation);
    cGroup_.Reset(parts.CanvasGroup);
}

void Balloon::OnCloned(const platform::engine::CloneMap& map) {
    balloonRect_.Remap(map);
    tipGroup_.Remap(map);
    tipRect_.Remap(map);
    showAnimation_.Remap(map);
    cGroup_.Remap(map);
    // A plain pointer cannot be remapped, so it is dropped here and OnCreated looks it up again on
    // the clone's own object.
    widthComponent_ = nullptr;
}

void Balloon::OnCreated() {
    widthComponent_ = Owner().GetComponent<MaxWidthComponent>();
}

void Balloon::Open(BalloonDirection direction) {
    isOpenBubble_ = false;
    if (platform::ui::CanvasGroup* group = cGroup_.Get()) {
        group->SetAlpha(0.0f);
    }
    direction_ = direction;
}

void Balloon::Close() {
    platform::engine::Destroy(Owner());
}

void Balloon::Show() {
    if (platform::ui::CanvasGroup* group = cGroup_.Get()) {
        group->SetAlpha(1.0f);
    }
    isOpenBubble_ = true;
    if (BallonAnimationController* animation = showAnimation_.Get()) {
        animation->Play();
    }
}

void Balloon::FrameStep() {
    if (isOpenBubble_) {
        return;
    }
    UpdatePosition();
    ++countUpdates_;
    // The count reads 1, 2 and 3 after the first three placements; the first two are followed by a
    // width check, whose effect the next placement can measure.
    if (countUpdates_ > 2) {
        Show();
    } else if (widthComponent_ != nullptr) {
        widthComponent_->CheckWidth();
    }
}

void Balloon::UpdatePosition() {
    platform::ui::RectTransform* body = balloonRect_.Get();
    platform::ui::LayoutGroup* tipGroup = tipGroup_.Get();
    if (body == nullptr || tipGroup == nullptr) {
        return;
    }
    // Taken once, so later passes shift from the original position instead of adding one shift to
    // another.
    if (countUpdates_ == 0) {
        startPosition_ = body->AnchoredPosition();
    }
    platform::ui::RectOffset padding = tipGroup->Padding();
    const float width = body->LocalRect().width;
    if (direction_ == BalloonDirection::Right || direction_ == BalloonDirection::Left) {
        const float wanted = direction_ == BalloonDirection::Right ? 100.0f - width : width - 100.0f;
        // A width of 360 gives -260 for Right and 260 for Left, and the body moves by half of
        // that, -130 or 130. The fraction is cut towards zero: -150.5 becomes -150.
        padding.right = std::trunc(wanted);
        tipGroup->SetPadding(padding);
        body->SetAnchoredPosition({startPosition_.x + padding.right / 2.0f, startPosition_.y});
        if (platform::ui::RectTransform* tip = tipRect_.Get()) {
            platform::ui::LayoutRebuilder::MarkLayoutForRebuild(*tip);
        }
        return;
    }
    padding.right = 0.0f;
    tipGroup->SetPadding(padding);
}

}  // namespace tobrins::ui::balloons
