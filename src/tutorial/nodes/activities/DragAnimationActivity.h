/*
 * Feeds the shared drag gesture with the two cells stored in the step's data, so neither end moves
 * during a run.
 */
#pragma once

#include <memory>
#include <utility>

#include "tutorial/nodes/activities/DragAnimationActivityBase.h"
#include "tutorial/nodes/activities/DragAnimationActivityData.h"

namespace tobrins::tutorial {

// Drags with the hand from one fixed cell to another.
class DragAnimationActivity final : public DragAnimationActivityBase<DragAnimationActivityData> {
public:
    DragAnimationActivity(std::shared_ptr<const DragAnimationActivityData> data, TutorialProviderPool& pool,
                          TutorialUiLayers layers, WorldCameraSource worldCamera)
        : DragAnimationActivityBase(std::move(data), pool, layers, std::move(worldCamera)) {}

    // The base reads this both when the gesture starts and on every Follow, to keep the hand on
    // the cell.
    common::Int2 GridPositionFrom() const override { return Data().From; }
    common::Int2 GridPositionTo() const override { return Data().To; }
};

}  // namespace tobrins::tutorial
