/*
 * Keeps a tapping hand over a world position. After Link has fetched the finder, Start and Follow
 * both go through Place, which asks for the position anew and converts it through the camera, so
 * no target is cached between calls.
 */
#include "tutorial/nodes/activities/PointWorldPosActivity.h"

#include <utility>

#include "tutorial/graph/TutorialNodesContainer.h"

namespace tobrins::tutorial {

PointWorldPosActivity::PointWorldPosActivity(std::shared_ptr<const PointWorldPosActivityData> data,
                                             TutorialProviderPool& pool, TutorialUiLayers layers,
                                             WorldCameraSource worldCamera, const ITutorialScreens& screens)
    : TutorialHandActivity(std::move(data), layers, pool),
      worldCamera_(std::move(worldCamera)),
      screens_(screens) {}

void PointWorldPosActivity::Link(const TutorialNodesContainer& nodes) {
    finder_ = nodes.GetTutorialObject<WorldPositionFinder>(Data().Finder);
}

void PointWorldPosActivity::Start(TutorialHand& hand) {
    hand.ClickHand(Data().Direction);
    Place(hand);
}

void PointWorldPosActivity::Follow(TutorialHand& hand) {
    if (Data().IsHint) {
        hand.Owner().SetActive(TutorialHandPlacement::IsHintVisible(screens_));
    }
    Place(hand);
}

void PointWorldPosActivity::Place(TutorialHand& hand) const {
    if (finder_ == nullptr) {
        return;
    }
    const auto local = TutorialHandPlacement::WorldToItems(Layers().view, worldCamera_, finder_->Get());
    // When the conversion gives no value, the hand keeps its last place.
    if (local.has_value()) {
        // The offset is added after the conversion, so it counts in anchored-position units, not
        // screen pixels.
        TutorialHandPlacement::SetAnchoredPosition(hand.Owner(), *local + Data().Offset.ToVector2());
    }
}

}  // namespace tobrins::tutorial
