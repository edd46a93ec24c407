/*
 * Plays the pointing hand's looping tap and drag as tween sequences over the hand's local
 * position, swapping the pressed and lifted images through callbacks between the moves. Both
 * animations first kill the running sequence, then set the starting pose, then build the new
 * sequence. The sequence is tied to the owner's destruction, because its callbacks use this
 * object.
 */
#include "tutorial/view/TutorialHand.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/TransformTargets.h"
#include "platform/engine/tween/Tweens.h"

namespace tobrins::tutorial {
namespace {

namespace tween = platform::engine::tween;
using platform::engine::Vector3;
using platform::ui::Vector2;

constexpr double TapInSeconds = 0.5;
constexpr double TapHoldSeconds = 0.2;
constexpr double TapOutSeconds = 0.7;
constexpr double DragInSeconds = 1.0;
constexpr double DragPauseSeconds = 0.25;
constexpr double DragMoveSeconds = 2.0;
constexpr double DragOutSeconds = 1.0;
constexpr double FastDivisor = 1.3;

// The moves end at z 0, whereas PlaceHand keeps the z the hand already has.
Vector3 Flat(Vector2 point) {
    return {point.x, point.y, 0.0f};
}

}  // namespace

// The sequence is left out on purpose: its callbacks hold the source's this and its moves drive
// the source's hand, so a clone starts without an animation.
TutorialHand::TutorialHand(const TutorialHand& other)
    : Behaviour(other),
      hand_(other.hand_),
      releaseHand_(other.releaseHand_),
      pressingHand_(other.pressingHand_) {}

std::unique_ptr<platform::engine::Behaviour> TutorialHand::Clone() const {
    return std::unique_ptr<TutorialHand>(new TutorialHand(*this));
}

void TutorialHand::OnCloned(const platform::engine::CloneMap& map) {
    hand_ = map.Map(hand_);
    releaseHand_ = map.Map(releaseHand_);
    pressingHand_ = map.Map(pressingHand_);
}

// The offset lies opposite to the pointing direction, so moving to the origin follows the finger:
// Down starts at (0, 100) and travels downwards.
Vector2 TutorialHand::StartOffset(HandDirection direction) {
    switch (direction) {
        case HandDirection::Down:
            return {0.0f, ApproachDistance};
        case HandDirection::Left:
            return {ApproachDistance, 0.0f};
        case HandDirection::Up:
            return {0.0f, -ApproachDistance};
        case HandDirection::Right:
            return {-ApproachDistance, 0.0f};
    }
    return {0.0f, 0.0f};
}

// Unturned, the finger points down; each further direction adds a quarter turn clockwise, so Left
// is -90 and Up is -180.
Vector3 TutorialHand::Rotation(HandDirection direction) {
    switch (direction) {
        case HandDirection::Down:
            return {0.0f, 0.0f, 0.0f};
        case HandDirection::Left:
            return {0.0f, 0.0f, -90.0f};
        case HandDirection::Up:
            return {0.0f, 0.0f, -180.0f};
        case HandDirection::Right:
            return {0.0f, 0.0f, -270.0f};
    }
    return {0.0f, 0.0f, 0.0f};
}

void TutorialHand::ClickHand(HandDirection direction) {
    // Stopping comes before the null check and before the pose is set; otherwise the old sequence
    // would go on moving the same transform.
    StopAnimation();
    if (hand_ == nullptr) {
        return;
    }
    const Vector2 start = StartOffset(direction);
    PlaceHand(start);
    ShowPressed(false);
    hand_->GetTransform().SetEulerAngles(Rotation(direction));

    platform::engine::Transform& hand = hand_->GetTransform();
    sequence_ = tween::Sequence::Create();
    sequence_.Append(tween::Tweens::Move(tween::LocalPositionOf(hand), Vector3::Zero(), TapInSeconds));
    sequence_.AppendCallback([this] { ShowPressed(true); });
    sequence_.AppendInterval(TapHoldSeconds);
    sequence_.AppendCallback([this] { ShowPressed(false); });
    sequence_.Append(tween::Tweens::Move(tween::LocalPositionOf(hand), Flat(start), TapOutSeconds));
    // A round takes 0.5 + 0.2 + 0.7 = 1.4 seconds and ends at the start offset, so the next one
    // begins without a jump.
    sequence_.SetLoops(-1);
    sequence_.SetLink(Owner().GetCancellationTokenOnDestroy());
}

void TutorialHand::DragAndDropHand(Vector2 fromPosition, Vector2 toPosition, bool fastAnimation) {
    StopAnimation();
    if (hand_ == nullptr) {
        return;
    }
    // Only the moves are divided, not the two pauses: a normal round lasts 4.5 seconds, a fast one
    // about 4 / 1.3 + 0.5 = 3.6.
    const double divisor = fastAnimation ? FastDivisor : 1.0;
    const Vector2 above{0.0f, ApproachDistance};
    // Relative to the drag's start, which is the origin of the hand's object: from (50, 20) to
    // (250, 120) gives (200, 100), and the hand finally rises to (200, 200).
    const Vector2 path = toPosition - fromPosition;
    ShowPressed(false);
    PlaceHand(above);
    hand_->GetTransform().SetEulerAngles(Rotation(HandDirection::Down));

    platform::engine::Transform& hand = hand_->GetTransform();
    sequence_ = tween::Sequence::Create();
    // A round ends above the drop point, not above the origin, so each round has to put the hand
    // back first.
    sequence_.AppendCallback([this, above] { PlaceHand(above); });
    sequence_.Append(
        tween::Tweens::Move(tween::LocalPositionOf(hand), Vector3::Zero(), DragInSeconds / divisor));
    sequence_.AppendCallback([this] { ShowPressed(true); });
    sequence_.AppendInterval(DragPauseSeconds);
    sequence_.Append(
        tween::Tweens::Move(tween::LocalPositionOf(hand), Flat(path), DragMoveSeconds / divisor));
    sequence_.AppendCallback([this] { ShowPressed(false); });
    sequence_.AppendInterval(DragPauseSeconds);
    sequence_.Append(
        tween::Tweens::Move(tween::LocalPositionOf(hand), Flat(path + above), DragOutSeconds / divisor));
    sequence_.SetLoops(-1);
    sequence_.SetLink(Owner().GetCancellationTokenOnDestroy());
}

void TutorialHand::StaticHand() {
    if (hand_ == nullptr) {
        return;
    }
    // The sequence is not touched, so one still running moves the hand away again; call
    // StopAnimation first if it should stay.
    PlaceHand({0.0f, 0.0f});
    hand_->GetTransform().SetEulerAngles(Rotation(HandDirection::Down));
    ShowPressed(false);
}

void TutorialHand::StopAnimation() {
    if (sequence_.IsValid()) {
        sequence_.Kill();
    }
    sequence_ = {};
}

bool TutorialHand::IsAnimating() const {
    return sequence_.IsValid() && sequence_.IsActive();
}

void TutorialHand::OnDestroy() {
    StopAnimation();
}

// Either image may be missing; the other is still switched.
void TutorialHand::ShowPressed(bool pressed) const {
    if (pressingHand_ != nullptr) {
        pressingHand_->SetActive(pressed);
    }
    if (releaseHand_ != nullptr) {
        releaseHand_->SetActive(!pressed);
    }
}

void TutorialHand::PlaceHand(Vector2 position) const {
    // Needs a hand: the callers check hand_ before they come here or build a sequence that does.
    platform::engine::Transform& hand = hand_->GetTransform();
    hand.localPosition = {position.x, position.y, hand.localPosition.z};
}

}  // namespace tobrins::tutorial
