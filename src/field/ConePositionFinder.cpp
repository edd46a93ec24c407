/*
 * Chooses between an existing cone and a new cell for a drop. The worker and target ids are
 * combined into a key, the level's saved targets are searched with it, and only when that finds no
 * matching cone is the pathfinding asked for a cell. A new choice is saved before the cone exists,
 * so the caller has to create the cone with exactly the id and cell returned.
 */
#include "field/ConePositionFinder.h"

#include "common/Constants.h"
#include "common/Float2.h"
#include "field/Cone.h"
#include "field/Entity.h"
#include "field/Field.h"
#include "field/FieldExtensions.h"
#include "field/FilledEntity.h"
#include "field/PathfindingInfoService.h"
#include "field/Worker.h"

namespace tobrins::field {

ConePositionFinder::ConePositionFinder(userdata::IUserDataProxy<LevelData>& level,
                                       const PathfindingInfoService& pathfinding, const Field& field)
    : level_(level), pathfinding_(pathfinding), field_(field) {}

// The order of the ids matters: worker 2 with target 5 gives 62 + 5 + 16337 = 16404, and worker 5
// with target 2 gives 16494. Unsigned arithmetic is used because signed overflow is undefined in
// C++.
std::int32_t ConePositionFinder::HashCombine(std::int32_t workerId, std::int32_t workerTargetId) {
    // Wraps like the 32-bit arithmetic the saved keys were made with.
    const auto hash =
        static_cast<std::uint32_t>(workerId) * 31u + static_cast<std::uint32_t>(workerTargetId) + 16337u;
    return static_cast<std::int32_t>(hash);
}

std::shared_ptr<Cone> ConePositionFinder::GetLastConeTargetIfExists(std::int32_t hash) const {
    const auto& targets = level_.ReadOnly().ConesTargetPositions();
    const auto entry = targets.find(hash);
    if (entry == targets.end()) {
        return nullptr;
    }
    std::shared_ptr<Cone> cone;
    // The id is checked as well as the cell, since a different cone may lie there by now.
    if (!FieldExtensions::TryGet<Cone>(field_, entry->second.Position, cone) ||
        cone->Id() != entry->second.ConeId) {
        return nullptr;
    }
    return cone;
}

std::int32_t ConePositionFinder::DrawFreeConeId() const {
    // The saved target names the cone by id: an id another entity on the field has would make the
    // field draw the cone a new one, and the target would no longer find it.
    std::int32_t id = Entity::CreateEntityId();
    while (!field_.GetAll<Entity>([id](const Entity& entity) { return entity.Id() == id; }).empty()) {
        id = Entity::CreateEntityId();
    }
    return id;
}

ConePositionFinder::Place ConePositionFinder::GetPositionForCone(const Worker& worker,
                                                                 const FilledEntity& workerTarget) {
    const std::int32_t key = HashCombine(worker.Id(), workerTarget.Id());
    if (std::shared_ptr<Cone> last = GetLastConeTargetIfExists(key)) {
        return LastConeInfo{std::move(last)};
    }
    const auto& size = common::Constants::Cell::Size;
    // Turns the world position into fractional cell coordinates in which a cell's centre is a
    // whole number: with a cell size of 1, world x 3.5 becomes 3.0.
    const common::Float2 target{worker.WorldPosition().x / size.x - 0.5f,
                                worker.WorldPosition().z / size.z - 0.5f};
    common::Int2 cell;
    if (!pathfinding_.TryGetNearestEmptyFieldCell(worker.GridPosition(), target,
                                                  PathfindingInfoService::ConesRule(), cell)) {
        return std::monostate{};
    }
    const ConeTarget coneTarget{.Position = cell, .ConeId = DrawFreeConeId()};
    // Overwrites an entry whose cone is gone; a plain insert would keep the old target, and the
    // next drop would not find the new cone.
    level_.ReadWrite().EnsureState().ConesTargetPositions.insert_or_assign(key, coneTarget);
    return ConeTargetInfo{coneTarget};
}

}  // namespace tobrins::field
