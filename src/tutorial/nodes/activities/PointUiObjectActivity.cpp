/*
 * Keeps a tapping hand on a UI object that is looked up when first needed. Link fetches the
 * finder, Start begins the tap and places the hand, Follow places it again, and Forget drops the
 * target so that the next lookup starts afresh.
 */
#include "tutorial/nodes/activities/PointUiObjectActivity.h"

#include <utility>

#include "platform/ui/RectTransform.h"
#include "tutorial/graph/TutorialNodesContainer.h"
#include "tutorial/nodes/activities/ITutorialScreens.h"
#include "tutorial/nodes/activities/TutorialFinderExtensions.h"
#include "tutorial/view/UiTutorialPointPivot.h"

namespace tobrins::tutorial {

PointUiObjectActivity::PointUiObjectActivity(std::shared_ptr<const PointUiObjectActivityData> data,
                                             TutorialUiLayers layers, TutorialProviderPool& pool,
                                             const ITutorialScreens& screens)
    : TutorialHandActivity(std::move(data), layers, pool), screens_(screens) {}

void PointUiObjectActivity::Link(const TutorialNodesContainer& nodes) {
    finder_ = nodes.GetTutorialObject<SceneObjectFinder>(Data().Finder);
}

platform::ui::RectTransform* PointUiObjectActivity::TargetUiObject() const {
    const auto object = targetLife_.lock();
    // The raw pointer is handed out only while its object is alive, as a destroyed object may
    // still be referenced elsewhere.
    return object != nullptr && !object->IsDestroyed() ? target_ : nullptr;
}

void PointUiObjectActivity::Start(TutorialHand& hand) {
    hand.ClickHand(Data().Direction);
    Place(hand);
}

void PointUiObjectActivity::Follow(TutorialHand& hand) {
    if (Data().IsHint) {
        hand.Owner().SetActive(TutorialHandPlacement::IsHintVisible(screens_));
    }
    // Runs for a hidden hint too, so the hand is already in place when it shows again.
    Place(hand);
}

void PointUiObjectActivity::Forget() {
    target_ = nullptr;
    targetLife_.reset();
}

void PointUiObjectActivity::Place(TutorialHand& hand) {
    // Looks again on each call until a target is found, and once more after the target is
    // destroyed.
    if (TargetUiObject() == nullptr && finder_ != nullptr) {
        target_ = TutorialFinderExtensions::GetComponent<platform::ui::RectTransform>(*finder_);
        targetLife_ =
            target_ != nullptr ? target_->Owner().Weak() : std::weak_ptr<platform::engine::GameObject>{};
    }
    platform::ui::RectTransform* target = TargetUiObject();
    if (target == nullptr) {
        // With no target the hand stays where it was.
        return;
    }
    platform::ui::Vector2 point;
    if (const auto* pivot = target->Owner().GetComponent<UiTutorialPointPivot>()) {
        const platform::engine::Vector3 aim = pivot->GetTutorialUIPoint();
        point = {aim.x, aim.y};
    } else {
        point = platform::ui::RectTransform::LocalToScreenOf(target->Owner()).Apply({0.0f, 0.0f});
    }
    // The offset is added in screen space: a target at (100, 200) with offset (10, -20) gives
    // (110, 180).
    TutorialHandPlacement::PlaceAtScreenPoint(hand.Owner(), point + Data().Offset.ToVector2());
}

}  // namespace tobrins::tutorial
