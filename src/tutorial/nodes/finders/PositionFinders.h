#pragma once

#include <memory>
#include <utility>

#include "tutorial/graph/TutorialObjectWithData.h"
#include "tutorial/nodes/TutorialFinderKinds.h"
#include "tutorial/nodes/finders/PositionForMiningFinderData.h"
#include "tutorial/nodes/finders/PositionNearPortalFinderData.h"
#include "tutorial/nodes/finders/ShaftTypeBasicFinderData.h"
#include "tutorial/nodes/finders/WorldPosByGridPosFinderData.h"

namespace tobrins::field {
class Field;
class PathfindingInfoService;
}  // namespace tobrins::field

namespace tobrins::tutorial {

// Names the cell its tobrin would go to mine from, (0, 0) without a tobrin or such a cell.
class PositionForMiningFinder final : public TutorialObjectWithData<PositionForMiningFinderData>,
                                      public GridCellFinder {
public:
    PositionForMiningFinder(std::shared_ptr<const PositionForMiningFinderData> data,
                            const field::PathfindingInfoService& pathfinding);
    void Link(const TutorialNodesContainer& nodes) override;
    common::Int2 Get() override;

private:
    const field::PathfindingInfoService& pathfinding_;
    WorkerResultFinder* workerFinder_ = nullptr;
};

// Names the first free cell in front of the portal, lowest column first; once found it stays the
// answer for the scene, even when the cell fills later.
class PositionNearPortalFinder final : public TutorialObjectWithData<PositionNearPortalFinderData>,
                                       public GridCellFinder {
public:
    PositionNearPortalFinder(std::shared_ptr<const PositionNearPortalFinderData> data,
                             const field::PathfindingInfoService& pathfinding, const field::Field& field);
    common::Int2 Get() override;

private:
    const field::Field& field_;
    common::Int2 position_{};
};

// Names a fixed cell, and its centre as a world position.
class WorldPosByGridPosFinder final : public TutorialObjectWithData<WorldPosByGridPosFinderData>,
                                      public TutorialFinderOf<platform::engine::Vector3>,
                                      public TutorialFinderOf<common::Int2> {
public:
    explicit WorldPosByGridPosFinder(std::shared_ptr<const WorldPosByGridPosFinderData> data);

protected:
    platform::engine::Vector3 Find(FinderKind<platform::engine::Vector3>) override;
    common::Int2 Find(FinderKind<common::Int2>) override { return Data().GridPos; }
};

// Names a fixed shaft type.
class ShaftTypeBasicFinder final : public TutorialObjectWithData<ShaftTypeBasicFinderData>,
                                   public ShaftTypeFinder {
public:
    explicit ShaftTypeBasicFinder(std::shared_ptr<const ShaftTypeBasicFinderData> data)
        : TutorialObjectWithData(std::move(data)) {}
    common::ShaftType Get() override { return Data().ShaftType; }
};

}  // namespace tobrins::tutorial
