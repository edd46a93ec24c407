#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "common/EntityType.h"
#include "common/Float2.h"
#include "common/IInitializable.h"
#include "common/Int2.h"
#include "field/Field.h"
#include "field/FieldGraph.h"
#include "field/NeighbourInfoService.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace tobrins::field {

class Worker;

// Which cells a tobrin can walk to: the connected regions of the cells that no obstacle blocks.
// Nothing walks a path; two cells are reachable from each other when they lie in one region. The
// graph is rebuilt when a level has loaded and whenever an obstacle leaves the field or moves.
class PathfindingInfoService : public common::IInitializable<>, public platform::reactive::IDisposable {
public:
    // Judges the first entity of a cell (null for an empty cell): does it leave the cell empty?
    using EmptyCellRule = std::function<bool(const Entity* firstEntity)>;

    PathfindingInfoService(const Field& field, const NeighbourInfoService& neighbours);
    ~PathfindingInfoService() override;
    PathfindingInfoService(const PathfindingInfoService&) = delete;
    PathfindingInfoService& operator=(const PathfindingInfoService&) = delete;

    // Every kind of filled entity, and decorations.
    static const std::vector<common::EntityType>& BlockingTypes();
    // An obstacle: a kind of BlockingTypes, except the smithy, which never blocks.
    static bool IsBlockingEntity(const Entity* entity);
    static bool IsBlockingEntity(const std::vector<std::shared_ptr<Entity>>& entities);

    // A resource or a chest lying on the floor does not keep a tobrin out.
    static const EmptyCellRule& BaseRule();
    // Where a cone may land: an empty cell, or one holding nothing that stands in a cone's way.
    static const EmptyCellRule& ConesRule();

    // Rebuilds whenever an obstacle leaves the field or moves (additions never change the graph).
    void Initialize() override;
    void Dispose() override;
    // Rebuilds and allows rebuilds again.
    void OnLevelLoaded();
    // Blocks rebuilds until the next load; the unloaded level's graph stays until then.
    void LevelUnloaded();
    void OnBlockingEntityChanged(const Entity& entity);

    platform::reactive::Observable<platform::reactive::Unit> BeforeRebuildStream() const {
        return beforeRebuild_;
    }
    platform::reactive::Observable<platform::reactive::Unit> AfterRebuildStream() const {
        return afterRebuild_;
    }
    // None before the first rebuild.
    const FieldGraph* Graph() const { return graph_.get(); }

    // False before the first rebuild, and for any cell outside the grid or not walkable.
    bool AreNodesConnected(common::Int2 origin, common::Int2 target) const;
    // Whether any of the origin cells is connected to the target.
    bool AreNodesConnected(std::span<const common::Int2> originCells, common::Int2 target) const;

    // The empty cell of the origin's region nearest to the target point (cell coordinates: a cell's
    // centre is whole), equal distances keeping the cell the region search reached first. The cell
    // of includedPosition counts as empty whatever stands there (the dragged tobrin's own cell).
    // Without one, closestCell is left at GridSize, a cell outside the grid, and the answer is false.
    bool TryGetNearestEmptyFieldCell(common::Int2 origin, common::Float2 target, common::Int2& closestCell,
                                     std::optional<common::Int2> includedPosition = std::nullopt) const;
    bool TryGetNearestEmptyFieldCell(common::Int2 origin, common::Float2 target, const EmptyCellRule& rule,
                                     common::Int2& closestCell,
                                     std::optional<common::Int2> includedPosition = std::nullopt) const;
    // The cell of the range nearest to the target, empty or not; false for an empty range.
    static bool TryGetNearestCell(common::Float2 target, std::span<const common::Int2> range,
                                  common::Int2& closestCell);

    // The nearest cell of the tobrin's region where it can stand and mine; (0, 0) when there is none.
    common::Int2 GetPositionForMining(const Worker& worker) const;
    // Something unfilled that can be mined lies next to the cell (not the smithy, not an active shaft).
    bool CanMineAt(common::Int2 gridPosition) const;

    // Each cell followed by its right, upper, left and lower neighbour; duplicates stay.
    static std::vector<common::Int2> AddBufferZone(std::span<const common::Int2> cells);
    // The cells around the bounding box of the cells, without its corners: below and above each
    // column, then left and right of each row.
    static std::vector<common::Int2> GetBufferZone(std::span<const common::Int2> cells);
    // The full ring around the bounding box, corners included, column by column from the lower left.
    static std::vector<common::Int2> GetBufferZoneWithDiagonalCells(std::span<const common::Int2> cells);
    // The row just below the cells, one cell per column: where a tobrin stands to mine a gate.
    static std::vector<common::Int2> GetFrontBufferZone(std::span<const common::Int2> cells);

private:
    void RebuildGraph();
    bool IsValidNode(common::Int2 cell) const;
    bool IsEmptyCell(common::Int2 cell, std::optional<common::Int2> includedPosition,
                     const EmptyCellRule& rule) const;

    const Field& field_;
    const NeighbourInfoService& neighbours_;
    std::unique_ptr<FieldGraph> graph_;
    platform::reactive::Subject<platform::reactive::Unit> beforeRebuild_;
    platform::reactive::Subject<platform::reactive::Unit> afterRebuild_;
    bool isRebuildBlocked_ = false;
    platform::reactive::CompositeDisposable disposables_;
};

}  // namespace tobrins::field
