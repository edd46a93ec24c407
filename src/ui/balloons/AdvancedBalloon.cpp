/*
 * Places a text balloon with a tip beside an anchored point and keeps it within the canvas before
 * it is shown. FrameStep runs UpdatePosition on each call until the balloon is open, and calls
 * Show once enough passes are done. UpdatePosition shrinks the body if needed, picks a side from
 * the edge flags and direction_, and sets pivot and tip; the clamp methods then slide the body
 * along the other axis. The anchored position itself is not changed: all placement happens through
 * the pivot.
 */
#include "ui/balloons/AdvancedBalloon.h"

#include <algorithm>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/balloons/BalloonDeltaScaleAnimHelper.h"

namespace tobrins::ui::balloons {

std::unique_ptr<platform::engine::Behaviour> AdvancedBalloon::Clone() const {
    return std::unique_ptr<AdvancedBalloon>(new AdvancedBalloon(*this));
}

// The base class remaps its own references first; the two references added here must be remapped
// as well, or the clone would go on using the source's text and helper.
void AdvancedBalloon::OnCloned(const platform::engine::CloneMap& map) {
    Balloon::OnCloned(map);
    text_.Remap(map);
    balloonDeltaScaleAnimHelper_.Remap(map);
}

void AdvancedBalloon::SetText(tobrins::common::UILocale* text) {
    text_.Reset(text);
}

void AdvancedBalloon::SetScaleAnimHelper(BalloonDeltaScaleAnimHelper* helper) {
    balloonDeltaScaleAnimHelper_.Reset(helper);
}

void AdvancedBalloon::Init(const std::string& text) {
    if (tobrins::common::UILocale* locale = text_.Get()) {
        locale->SetParams({tobrins::common::LocaleArgument(text)});
    }
}

void AdvancedBalloon::FrameStep() {
    if (isOpenBubble_) {
        return;
    }
    UpdatePosition();
    ++countUpdates_;
    // The first two counted passes only position the balloon. From a count of 0, the third call
    // goes on to Show, with the placement recalculated each time until then.
    if (countUpdates_ <= 2) {
        return;
    }
    // The pop grows the body to the size it was fitted to, not to full size.
    platform::ui::RectTransform* body = balloonRect_.Get();
    BalloonDeltaScaleAnimHelper* helper = balloonDeltaScaleAnimHelper_.Get();
    if (body != nullptr && helper != nullptr) {
        // This must be read after UpdatePosition, which resets the scale to 1 and then applies the
        // fit.
        const platform::engine::Vector3 scale = body->Owner().GetTransform().localScale;
        helper->ManualStartScaleSetter(scale.x, scale.y);
    }
    Show();
}

void AdvancedBalloon::SetTipAnchors(platform::ui::Vector2 point) {
    if (platform::ui::RectTransform* tip = tipRect_.Get()) {
        tip->SetAnchors(point, point);
    }
}

void AdvancedBalloon::SetTipRotation(float degrees) {
    if (platform::ui::RectTransform* tip = tipRect_.Get()) {
        tip->Owner().GetTransform().localRotation = {0.0f, 0.0f, degrees};
    }
}

// Shifts the body sideways by changing its pivot, the fraction of the width that lies left of the
// anchored point. The width must already include the scale. The body reference is used unchecked;
// UpdatePosition calls this only after its own null test.
void AdvancedBalloon::HorizontalClamp(float width, float canvasWidth, platform::ui::Vector2 anchorMin,
                                      platform::ui::Vector2 position) {
    platform::ui::RectTransform& body = *balloonRect_.Get();
    platform::ui::Vector2 pivot = body.Pivot();
    // Captures the pivot by reference, so it applies the value just calculated. The tip's x
    // anchors get the same fraction as the pivot, while their y values stay as they were.
    const auto follow = [&] {
        body.SetPivot(pivot);
        if (platform::ui::RectTransform* tip = tipRect_.Get()) {
            tip->SetAnchorMin({pivot.x, tip->AnchorMin().y});
            tip->SetAnchorMax({pivot.x, tip->AnchorMax().y});
        }
    };
    // The width is a divisor below, so an empty body is left alone.
    if (width <= 0.0f) {
        return;
    }
    if (width * pivot.x > canvasWidth * anchorMin.x + position.x) {
        pivot.x = position.x / width;
        follow();
    }
    // Callers arrive with pivot.x at 0.5. On a canvas 1000 wide with anchor 0, position 950 and
    // width 200, the room is 50 and the half width 100, so the pivot becomes (200 - 50) / 200 =
    // 0.75 and exactly 50 units lie to the right.
    const float roomRight = canvasWidth * (1.0f - anchorMin.x) - position.x;
    if (width * pivot.x > roomRight) {
        pivot.x = (width - roomRight) / width;
        follow();
    }
}

void AdvancedBalloon::VerticalClamp(float height, float canvasHeight, platform::ui::Vector2 anchorMin,
                                    platform::ui::Vector2 position) {
    platform::ui::RectTransform& body = *balloonRect_.Get();
    platform::ui::Vector2 pivot = body.Pivot();
    const auto follow = [&] {
        body.SetPivot(pivot);
        if (platform::ui::RectTransform* tip = tipRect_.Get()) {
            tip->SetAnchorMin({tip->AnchorMin().x, pivot.y});
            tip->SetAnchorMax({tip->AnchorMax().x, pivot.y});
        }
    };
    if (height <= 0.0f) {
        return;
    }
    // The same idea for the top. With canvas height 600, anchor 0, position 560 and height 100,
    // the room is 40, the pivot becomes 0.6 and 40 units remain above the point.
    const float roomAbove = canvasHeight * (1.0f - anchorMin.y) - position.y;
    if (height * pivot.y > roomAbove) {
        pivot.y = (height - roomAbove) / height;
        follow();
    }
    if (height * pivot.y > canvasHeight * anchorMin.y + position.y) {
        pivot.y = position.y / height;
        follow();
    }
}

void AdvancedBalloon::UpdatePosition() {
    platform::ui::RectTransform* body = balloonRect_.Get();
    if (body == nullptr) {
        return;
    }
    const float canvasWidth = canvasRect_.width;
    const float canvasHeight = canvasRect_.height;
    const platform::ui::Vector2 anchorMin = body->AnchorMin();
    const platform::ui::Vector2 position = body->AnchoredPosition();
    const platform::ui::Rect local = body->LocalRect();
    const float width = local.width;
    const float height = local.height;

    platform::engine::Transform& transform = body->Owner().GetTransform();
    // The scale starts again from 1 on every pass, so shrinking does not build up over frames.
    transform.localScale = {1.0f, 1.0f, 1.0f};
    const float ratioX = canvasWidth / width;
    const float ratioY = canvasHeight / height;
    if (ratioX < 1.0f || ratioY < 1.0f) {
        // The smaller ratio is used for both axes, which keeps the proportions. A 1000 x 300 body
        // on an 800 x 600 canvas has ratios 0.8 and 2, so k is 0.8.
        const float k = std::min(ratioX, ratioY);
        transform.localScale = {k, k, 0.0f};
    }
    const platform::engine::Vector3 scale = transform.localScale;

    if (position.x - width * scale.x < canvasWidth * anchorMin.x) {
        leftEdge_ = false;
    }
    // A side is ruled out when the whole body would not fit there: with canvas width 800, anchor
    // 0, position 700 and width 200, 900 exceeds 800. This method only clears the flags, so a side
    // once ruled out stays so on the next pass.
    if (position.x + width * scale.x > canvasWidth * (1.0f - anchorMin.x)) {
        rightEdge_ = false;
    }
    if (position.y + height * scale.y > canvasHeight * (1.0f - anchorMin.y)) {
        upperEdge_ = false;
    }
    if (position.y - height * scale.y < canvasHeight * anchorMin.y) {
        lowerEdge_ = false;
    }

    if (!leftEdge_ && !rightEdge_ && !upperEdge_ && !lowerEdge_) {
        direction_ = BalloonDirection::Middle;
    } else {
        // If both sides of the wanted axis are closed, the other axis is taken. Since at least one
        // side is open in this branch, the axis left after both tests has a usable side. The
        // result is stored in direction_ and carries over to the next pass.
        if ((direction_ == BalloonDirection::Right || direction_ == BalloonDirection::Left) && !leftEdge_ &&
            !rightEdge_) {
            direction_ = BalloonDirection::Up;
        }
        if ((direction_ == BalloonDirection::Up || direction_ == BalloonDirection::Down) && !upperEdge_ &&
            !lowerEdge_) {
            direction_ = BalloonDirection::Left;
        }
    }

    // Each pivot names the point of the body that touches the anchored position. With {0, 0.5}
    // that is the middle of the left edge, so the body extends to the right.
    const platform::ui::Vector2 rightSide{0.0f, 0.5f};
    const platform::ui::Vector2 leftSide{1.0f, 0.5f};
    const platform::ui::Vector2 upperSide{0.5f, 0.0f};
    const platform::ui::Vector2 lowerSide{0.5f, 1.0f};
    const auto place = [&](platform::ui::Vector2 pivot, float tipDegrees) {
        body->SetPivot(pivot);
        SetTipAnchors(pivot);
        SetTipRotation(tipDegrees);
    };
    const float sw = width * scale.x;
    const float sh = height * scale.y;
    switch (direction_) {
        case BalloonDirection::Right:
            // The wanted side is used if open, otherwise the opposite one. Only the other axis
            // needs clamping afterwards, as the body was measured against the edge flags along
            // this one.
            rightEdge_ ? place(rightSide, -90.0f) : place(leftSide, 90.0f);
            VerticalClamp(sh, canvasHeight, anchorMin, position);
            break;
        case BalloonDirection::Left:
            leftEdge_ ? place(leftSide, 90.0f) : place(rightSide, -90.0f);
            VerticalClamp(sh, canvasHeight, anchorMin, position);
            break;
        case BalloonDirection::Up:
            upperEdge_ ? place(upperSide, 0.0f) : place(lowerSide, 180.0f);
            HorizontalClamp(sw, canvasWidth, anchorMin, position);
            break;
        case BalloonDirection::Down:
            lowerEdge_ ? place(lowerSide, 180.0f) : place(upperSide, 0.0f);
            HorizontalClamp(sw, canvasWidth, anchorMin, position);
            break;
        case BalloonDirection::Middle:
            body->SetPivot({0.5f, 0.5f});
            if (platform::ui::RectTransform* tip = tipRect_.Get()) {
                // With no open side the body is centered on the point, and the tip is hidden by
                // scaling it to zero.
                tip->Owner().GetTransform().localScale = {0.0f, 0.0f, 0.0f};
            }
            // Each clamp reads the pivot afresh from the body, so the vertical one keeps the x
            // value set by the horizontal one.
            HorizontalClamp(sw, canvasWidth, anchorMin, position);
            VerticalClamp(sh, canvasHeight, anchorMin, position);
            break;
    }
}

}  // namespace tobrins::ui::balloons
