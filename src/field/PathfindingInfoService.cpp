/*
 * Answers which cells can be reached, which count as free and where a worker can mine, and
 * computes zones around groups of cells. The reachability answers come from a graph that is
 * rebuilt whole when a level loads and when a blocking entity is removed or moved; what lies on a
 * cell is read from the field at the time of the question. Initialize starts the watch on the
 * field, while LevelUnloaded and OnLevelLoaded hold rebuilds back and let them through again.
 * Until the first build, the graph queries report no connection and no cell.
 */
#include "field/PathfindingInfoService.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "field/EntityClasses.h"
#include "field/FieldExtensions.h"
#include "platform/reactive/Merge.h"

namespace tobrins::field {

namespace {

// Both corners are inclusive: a single cell gives min equal to max.
struct Bounds {
    common::Int2 min;
    common::Int2 max;
};

Bounds BoundsOf(std::span<const common::Int2> cells) {
    // Needs at least one cell, since front() on an empty span is undefined. The zone methods
    // return early on empty input for this reason.
    Bounds bounds{cells.front(), cells.front()};
    for (const common::Int2& cell : cells) {
        bounds.min = {std::min(bounds.min.x, cell.x), std::min(bounds.min.y, cell.y)};
        bounds.max = {std::max(bounds.max.x, cell.x), std::max(bounds.max.y, cell.y)};
    }
    return bounds;
}

// Left squared because callers only compare distances, and the order is the same without the root.
float SquaredDistance(common::Float2 target, common::Int2 cell) {
    const float dx = target.x - static_cast<float>(cell.x);
    const float dy = target.y - static_cast<float>(cell.y);
    return dx * dx + dy * dy;
}

bool IsSmithy(const Entity& entity) {
    const auto* shaft = dynamic_cast<const Shaft*>(&entity);
    return shaft != nullptr && shaft->Type() == common::ShaftType::Smithy;
}

}  // namespace

PathfindingInfoService::PathfindingInfoService(const Field& field, const NeighbourInfoService& neighbours)
    : field_(field), neighbours_(neighbours) {}

PathfindingInfoService::~PathfindingInfoService() = default;

const std::vector<common::EntityType>& PathfindingInfoService::BlockingTypes() {
    // Matched by EntityType, not by class, so a new solid kind stays passable until it is listed
    // here.
    static const std::vector<common::EntityType> types{
        common::EntityType::Rock,
        common::EntityType::Shaft,
        common::EntityType::Decoration,
        common::EntityType::Gate,
        common::EntityType::Portal,
        common::EntityType::GemInRock,
        common::EntityType::KeyInRock,
        common::EntityType::CrownInRock,
        common::EntityType::WoodenChestInRock,
        common::EntityType::IronChestInRock,
        common::EntityType::ForgedChestInRock,
        common::EntityType::SilverChestInRock,
        common::EntityType::GoldChestInRock,
        common::EntityType::ElixirInRock,
        common::EntityType::CrystalInRock,
    };
    return types;
}

bool PathfindingInfoService::IsBlockingEntity(const Entity* entity) {
    if (entity == nullptr) {
        return false;
    }
    const auto& types = BlockingTypes();
    if (std::find(types.begin(), types.end(), entity->EntityType()) == types.end()) {
        return false;
    }
    // A smithy has the blocking type Shaft, yet cells under it stay passable.
    return !IsSmithy(*entity);
}

bool PathfindingInfoService::IsBlockingEntity(const std::vector<std::shared_ptr<Entity>>& entities) {
    return std::any_of(entities.begin(), entities.end(),
                       [](const std::shared_ptr<Entity>& entity) { return IsBlockingEntity(entity.get()); });
}

const PathfindingInfoService::EmptyCellRule& PathfindingInfoService::BaseRule() {
    // Lets a loose resource or chest count as free ground. The blocking test still turns away one
    // whose type is solid, such as GemInRock. A null gives false here, but IsEmptyCell accepts an
    // empty cell before it asks the rule.
    static const EmptyCellRule rule = [](const Entity* entity) {
        return entity != nullptr &&
               (dynamic_cast<const Resource*>(entity) != nullptr ||
                dynamic_cast<const Chest*>(entity) != nullptr) &&
               !IsBlockingEntity(entity);
    };
    return rule;
}

const PathfindingInfoService::EmptyCellRule& PathfindingInfoService::ConesRule() {
    // Works the other way round from the base rule: whatever does not block and is not listed
    // below counts as free. A smithy passes the blocking test but is caught by the Shaft line.
    static const EmptyCellRule rule = [](const Entity* entity) {
        if (IsBlockingEntity(entity)) {
            return false;
        }
        if (entity == nullptr) {
            return true;
        }
        return dynamic_cast<const Resource*>(entity) == nullptr &&
               dynamic_cast<const Chest*>(entity) == nullptr &&
               dynamic_cast<const Worker*>(entity) == nullptr &&
               dynamic_cast<const Dynamite*>(entity) == nullptr &&
               dynamic_cast<const MysteryBarrel*>(entity) == nullptr &&
               dynamic_cast<const Barrel*>(entity) == nullptr &&
               dynamic_cast<const Portal*>(entity) == nullptr &&
               dynamic_cast<const Cannon*>(entity) == nullptr &&
               dynamic_cast<const Shaft*>(entity) == nullptr &&
               dynamic_cast<const Wizard*>(entity) == nullptr;
    };
    return rule;
}

void PathfindingInfoService::Initialize() {
    const auto removed =
        field_.EntityRemoveStream().Select([](const Field::Removal& removal) { return removal.first; });
    // Both streams are reduced to the entity and filtered, because each rebuild walks the whole
    // grid and a change of a passable entity cannot alter the graph.
    platform::reactive::Merge(removed, field_.EntityMoveStream())
        .Where([](const std::shared_ptr<Entity>& entity) { return IsBlockingEntity(entity.get()); })
        .Subscribe([this](const std::shared_ptr<Entity>& entity) { OnBlockingEntityChanged(*entity); })
        .AddTo(disposables_);
}

void PathfindingInfoService::Dispose() {
    disposables_.Clear();
}

void PathfindingInfoService::OnLevelLoaded() {
    // The flag drops only after the rebuild, so after an unload, changes raised while the graph is
    // being built do not start another build.
    RebuildGraph();
    isRebuildBlocked_ = false;
}

void PathfindingInfoService::LevelUnloaded() {
    // Keeps the removals of a level being cleared from each causing a rebuild. The old graph stays
    // in place and still answers until the next load.
    isRebuildBlocked_ = true;
}

void PathfindingInfoService::OnBlockingEntityChanged(const Entity& entity) {
    static_cast<void>(entity);
    if (!isRebuildBlocked_) {
        RebuildGraph();
    }
}

bool PathfindingInfoService::IsValidNode(common::Int2 cell) const {
    return FieldExtensions::Contains(field_, cell) && !IsBlockingEntity(field_.GetAll(cell));
}

void PathfindingInfoService::RebuildGraph() {
    // Listeners are told while the old graph is still in use; the second event follows when the
    // new one is complete.
    beforeRebuild_.OnNext();
    const common::Int2 size = field_.GridSize();
    std::vector<common::Int2> nodes;
    // A negative size would turn into a huge unsigned number, so it is raised to 0 first.
    nodes.reserve(static_cast<std::size_t>(std::max(size.x, 0) * std::max(size.y, 0)));
    for (std::int32_t x = 0; x < size.x; ++x) {
        for (std::int32_t y = 0; y < size.y; ++y) {
            nodes.push_back({x, y});
        }
    }
    // Every grid cell becomes a node, blocked ones included.
    graph_ = std::make_unique<FieldGraph>(nodes);
    for (const common::Int2& node : nodes) {
        std::vector<common::Int2> adjacent;
        for (const common::Int2& neighbour : neighbours_.GetNeighbourCoords(node)) {
            if (IsValidNode(neighbour)) {
                adjacent.push_back(neighbour);
            }
        }
        // A blocked cell is marked invalid but keeps its passable neighbours. With a rock on {1,
        // 1} and {1, 2} free, the rock's node lists {1, 2}, while {1, 2} does not list {1, 1}.
        graph_->AddAdjacentNodes(node, IsValidNode(node), std::move(adjacent));
    }
    // Has to wait until all nodes have their neighbours, as components depend on the finished
    // links.
    graph_->PrecalculateComponents();
    afterRebuild_.OnNext();
}

bool PathfindingInfoService::AreNodesConnected(common::Int2 origin, common::Int2 target) const {
    return graph_ != nullptr && graph_->AreNodesConnected(origin, target);
}

bool PathfindingInfoService::AreNodesConnected(std::span<const common::Int2> originCells,
                                               common::Int2 target) const {
    // One connected cell is enough; an empty span gives false.
    return std::any_of(originCells.begin(), originCells.end(),
                       [&](common::Int2 origin) { return AreNodesConnected(origin, target); });
}

bool PathfindingInfoService::TryGetNearestEmptyFieldCell(common::Int2 origin, common::Float2 target,
                                                         common::Int2& closestCell,
                                                         std::optional<common::Int2> includedPosition) const {
    return TryGetNearestEmptyFieldCell(origin, target, BaseRule(), closestCell, includedPosition);
}

bool PathfindingInfoService::TryGetNearestEmptyFieldCell(common::Int2 origin, common::Float2 target,
                                                         const EmptyCellRule& rule, common::Int2& closestCell,
                                                         std::optional<common::Int2> includedPosition) const {
    // The grid size lies just past the last cell on both axes, so it can mark "nothing found".
    // Callers see this value in closestCell when the result is false.
    const common::Int2 none = field_.GridSize();
    closestCell = none;
    if (graph_ == nullptr) {
        return false;
    }
    float best = std::numeric_limits<float>::max();
    // The origin only selects the nodes the graph offers; closeness is measured to the target.
    for (const common::Int2& cell : graph_->GetTargetNodes(origin)) {
        const float distance = SquaredDistance(target, cell);
        // The cheap comparison goes first, so the field is read only for cells that would win. On
        // a tie the earlier cell stays: for target {2.5, 1}, cells {2, 1} and {3, 1} are both at
        // 0.25.
        if (distance < best && IsEmptyCell(cell, includedPosition, rule)) {
            closestCell = cell;
            best = distance;
        }
    }
    return closestCell != none;
}

bool PathfindingInfoService::TryGetNearestCell(common::Float2 target, std::span<const common::Int2> range,
                                               common::Int2& closestCell) {
    float best = std::numeric_limits<float>::max();
    bool found = false;
    for (const common::Int2& cell : range) {
        const float distance = SquaredDistance(target, cell);
        // The first cell is taken whatever its distance. With an empty range closestCell keeps the
        // caller's value, unlike in TryGetNearestEmptyFieldCell.
        if (!found || distance < best) {
            closestCell = cell;
            best = distance;
            found = true;
        }
    }
    return found;
}

bool PathfindingInfoService::IsEmptyCell(common::Int2 cell, std::optional<common::Int2> includedPosition,
                                         const EmptyCellRule& rule) const {
    if (!FieldExtensions::Contains(field_, cell)) {
        return false;
    }
    // Only the one entity that Get returns is judged, not all that share the cell.
    const std::shared_ptr<Entity> first = field_.Get(cell);
    if (first == nullptr || rule(first.get())) {
        return true;
    }
    // Compares the entity's grid position, not the cell asked about. An entity at {3, 4} that also
    // covers {4, 4} frees both cells when includedPosition is {3, 4}, so something being moved
    // does not stand in its own way.
    return includedPosition.has_value() && first->GridPosition() == *includedPosition;
}

common::Int2 PathfindingInfoService::GetPositionForMining(const Worker& worker) const {
    if (graph_ == nullptr) {
        return {};
    }
    std::vector<common::Int2> candidates;
    for (const common::Int2& cell : graph_->GetTargetNodes(worker.GridPosition())) {
        const auto& entities = field_.GetAll(cell);
        // The asking worker counts too, so the cell it is registered on is not offered.
        const bool hasWorker =
            std::any_of(entities.begin(), entities.end(), [](const std::shared_ptr<Entity>& entity) {
                return dynamic_cast<const Worker*>(entity.get()) != nullptr;
            });
        if (!IsBlockingEntity(entities) && !hasWorker && CanMineAt(cell)) {
            candidates.push_back(cell);
        }
    }
    const common::Int2 origin = worker.GridPosition();
    const auto squared = [&](common::Int2 cell) {
        const common::Int2 delta = cell - origin;
        // Widened before multiplying, so the products are formed in 64 bits.
        return static_cast<std::int64_t>(delta.x) * delta.x + static_cast<std::int64_t>(delta.y) * delta.y;
    };
    // Being stable, the sort leaves equally near cells in the order the graph gave them.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](common::Int2 left, common::Int2 right) { return squared(left) < squared(right); });
    // With no candidate the result is a default Int2, the same as before a graph exists.
    return candidates.empty() ? common::Int2{} : candidates.front();
}

bool PathfindingInfoService::CanMineAt(common::Int2 gridPosition) const {
    for (const common::Int2& neighbour : neighbours_.GetNeighbourCoords(gridPosition)) {
        const std::shared_ptr<Entity> first = field_.Get(neighbour);
        const auto* fill = dynamic_cast<const IFillEntity*>(first.get());
        // The null test must come first: an empty neighbour gives a null cast, and the smithy test
        // dereferences the entity. A ratio of 1 or more leaves nothing to mine.
        if (fill == nullptr || fill->FillRatio() >= 1.0f || IsSmithy(*first)) {
            continue;
        }
        const auto* shaft = dynamic_cast<const Shaft*>(first.get());
        // An activated shaft is passed over even when its fill ratio is below 1.
        if (shaft != nullptr && shaft->IsActivated()) {
            continue;
        }
        return true;
    }
    return false;
}

std::vector<common::Int2> PathfindingInfoService::AddBufferZone(std::span<const common::Int2> cells) {
    std::vector<common::Int2> zone;
    // Five entries per cell, the cell itself included, with no removal of duplicates: {0, 0} and
    // {1, 0} give ten entries, in which both cells appear twice.
    zone.reserve(cells.size() * 5);
    for (const common::Int2& cell : cells) {
        zone.push_back(cell);
        zone.push_back({cell.x + 1, cell.y});
        zone.push_back({cell.x, cell.y + 1});
        zone.push_back({cell.x - 1, cell.y});
        zone.push_back({cell.x, cell.y - 1});
    }
    return zone;
}

std::vector<common::Int2> PathfindingInfoService::GetBufferZone(std::span<const common::Int2> cells) {
    std::vector<common::Int2> zone;
    if (cells.empty()) {
        return zone;
    }
    // Works on the bounding box, so gaps inside an uneven shape are not reported. Cells {0, 0} and
    // {1, 0} give two cells below, two above and one on each side: six, without the corners.
    const Bounds bounds = BoundsOf(cells);
    for (std::int32_t x = bounds.min.x; x <= bounds.max.x; ++x) {
        zone.push_back({x, bounds.min.y - 1});
        zone.push_back({x, bounds.max.y + 1});
    }
    for (std::int32_t y = bounds.min.y; y <= bounds.max.y; ++y) {
        zone.push_back({bounds.min.x - 1, y});
        zone.push_back({bounds.max.x + 1, y});
    }
    return zone;
}

std::vector<common::Int2> PathfindingInfoService::GetBufferZoneWithDiagonalCells(
    std::span<const common::Int2> cells) {
    std::vector<common::Int2> zone;
    if (cells.empty()) {
        return zone;
    }
    const Bounds bounds = BoundsOf(cells);
    // Walks the box widened by one and keeps what lies outside the original. For {0, 0} and {1, 0}
    // that is 4 * 3 - 2 = 10 cells, corners included.
    for (std::int32_t x = bounds.min.x - 1; x <= bounds.max.x + 1; ++x) {
        for (std::int32_t y = bounds.min.y - 1; y <= bounds.max.y + 1; ++y) {
            if (x < bounds.min.x || x > bounds.max.x || y < bounds.min.y || y > bounds.max.y) {
                zone.push_back({x, y});
            }
        }
    }
    return zone;
}

std::vector<common::Int2> PathfindingInfoService::GetFrontBufferZone(std::span<const common::Int2> cells) {
    std::vector<common::Int2> zone;
    if (cells.empty()) {
        return zone;
    }
    // The front is the row below the lowest cell of the whole group, even for columns that start
    // higher up. Cells {0, 0}, {1, 0} and {1, 1} give {0, -1} and {1, -1}; the search drops the
    // second hit for x = 1. The result is not clipped to the grid.
    const std::int32_t minY = BoundsOf(cells).min.y;
    for (const common::Int2& cell : cells) {
        const common::Int2 front{cell.x, minY - 1};
        if (std::find(zone.begin(), zone.end(), front) == zone.end()) {
            zone.push_back(front);
        }
    }
    return zone;
}

}  // namespace tobrins::field
