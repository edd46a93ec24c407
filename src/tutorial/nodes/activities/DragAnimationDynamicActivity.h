#pragma once

#include <memory>

#include "tutorial/nodes/activities/DragAnimationActivityBase.h"
#include "tutorial/nodes/activities/DragAnimationDynamicActivityData.h"
#include "tutorial/nodes/TutorialFinderKinds.h"

namespace tobrins::tutorial {

// Drags with the hand between two cells that finders name, asked anew at every read; a missing
// finder gives the cell (0, 0).
class DragAnimationDynamicActivity final
    : public DragAnimationActivityBase<DragAnimationDynamicActivityData> {
public:
    DragAnimationDynamicActivity(std::shared_ptr<const DragAnimationDynamicActivityData> data,
                                 TutorialProviderPool& pool, TutorialUiLayers layers,
                                 WorldCameraSource worldCamera);

    void Link(const TutorialNodesContainer& nodes) override;

    common::Int2 GridPositionFrom() const override;
    common::Int2 GridPositionTo() const override;

private:
    GridCellFinder* finderFrom_ = nullptr;
    GridCellFinder* finderTo_ = nullptr;
};

}  // namespace tobrins::tutorial
