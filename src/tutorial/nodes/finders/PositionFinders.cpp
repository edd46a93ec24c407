/*
 * Answers with cells and world positions worked out from a worker, the portal or fixed data. The
 * mining finder depends on another finder, which Link must resolve before Get can give a real
 * cell. The portal finder remembers its first hit, while the others compute their answer on each
 * call.
 */
#include "tutorial/nodes/finders/PositionFinders.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/Constants.h"
#include "field/Field.h"
#include "field/PathfindingInfoService.h"
#include "field/Portal.h"
#include "field/Worker.h"
#include "tutorial/graph/TutorialNodesContainer.h"

namespace tobrins::tutorial {

PositionForMiningFinder::PositionForMiningFinder(std::shared_ptr<const PositionForMiningFinderData> data,
                                                 const field::PathfindingInfoService& pathfinding)
    : TutorialObjectWithData(std::move(data)), pathfinding_(pathfinding) {}

void PositionForMiningFinder::Link(const TutorialNodesContainer& nodes) {
    workerFinder_ = nodes.GetTutorialObject<WorkerResultFinder>(Data().WorkerFinder);
}

common::Int2 PositionForMiningFinder::Get() {
    // An unlinked finder and a linked one that currently has no worker are treated alike.
    const std::shared_ptr<field::Worker> worker = workerFinder_ != nullptr ? workerFinder_->Get() : nullptr;
    return worker != nullptr ? pathfinding_.GetPositionForMining(*worker) : common::Int2{};
}

PositionNearPortalFinder::PositionNearPortalFinder(std::shared_ptr<const PositionNearPortalFinderData> data,
                                                   const field::PathfindingInfoService& /*pathfinding*/,
                                                   const field::Field& field)
    : TutorialObjectWithData(std::move(data)), field_(field) {}

common::Int2 PositionNearPortalFinder::Get() {
    // (0, 0) stands for not found yet, so a search that failed is repeated on the next call.
    if (position_ != common::Int2{}) {
        return position_;
    }
    const std::shared_ptr<field::Portal> portal = field_.Get<field::Portal>();
    std::vector<common::Int2> front = field::PathfindingInfoService::GetFrontBufferZone(portal->Cells());
    // Only the first entity listed for a cell decides whether it is blocked; a cell with no
    // entities always stays.
    std::erase_if(front, [this](common::Int2 cell) {
        const auto& entities = field_.GetAll(cell);
        return !entities.empty() && field::PathfindingInfoService::IsBlockingEntity(entities.front().get());
    });
    // Cells of the same column keep the order in which the buffer zone listed them.
    std::stable_sort(front.begin(), front.end(),
                     [](common::Int2 left, common::Int2 right) { return left.x < right.x; });
    position_ = front.empty() ? common::Int2{} : front.front();
    return position_;
}

WorldPosByGridPosFinder::WorldPosByGridPosFinder(std::shared_ptr<const WorldPosByGridPosFinderData> data)
    : TutorialObjectWithData(std::move(data)) {}

platform::engine::Vector3 WorldPosByGridPosFinder::Find(FinderKind<platform::engine::Vector3>) {
    constexpr platform::engine::Vector3 size = common::Constants::Cell::Size;
    const common::Int2 cell = Data().GridPos;
    // Adding 0.5 moves from the cell's corner to its centre, and the grid's y becomes the world's
    // z: cell (2, 3) gives x = 2.5 * size.x and z = 3.5 * size.y.
    return {(static_cast<float>(cell.x) + 0.5f) * size.x, 0.0f, (static_cast<float>(cell.y) + 0.5f) * size.y};
}

}  // namespace tobrins::tutorial
