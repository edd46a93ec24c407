/*
 * Takes both ends of the drag from finders. Link stores the finders, and the base class then asks
 * for the cells; before Link both ends read as (0, 0).
 */
#include "tutorial/nodes/activities/DragAnimationDynamicActivity.h"

#include <utility>

#include "tutorial/graph/TutorialNodesContainer.h"

namespace tobrins::tutorial {

DragAnimationDynamicActivity::DragAnimationDynamicActivity(
    std::shared_ptr<const DragAnimationDynamicActivityData> data, TutorialProviderPool& pool,
    TutorialUiLayers layers, WorldCameraSource worldCamera)
    : DragAnimationActivityBase(std::move(data), pool, layers, std::move(worldCamera)) {}

void DragAnimationDynamicActivity::Link(const TutorialNodesContainer& nodes) {
    finderTo_ = nodes.GetTutorialObject<GridCellFinder>(Data().FinderTo);
    finderFrom_ = nodes.GetTutorialObject<GridCellFinder>(Data().FinderFrom);
}

common::Int2 DragAnimationDynamicActivity::GridPositionFrom() const {
    // Follow asks again, so the hand moves along with the start cell, while the end cell is read
    // in Start only.
    return finderFrom_ != nullptr ? finderFrom_->Get() : common::Int2{};
}

common::Int2 DragAnimationDynamicActivity::GridPositionTo() const {
    return finderTo_ != nullptr ? finderTo_->Get() : common::Int2{};
}

}  // namespace tobrins::tutorial
