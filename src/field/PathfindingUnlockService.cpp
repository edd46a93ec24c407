/*
 * Announces the gates and portals that a graph rebuild has brought within reach. While a level is
 * loaded, the before-rebuild signal stores the locked ones; the after-rebuild signal lists them
 * again and emits each stored one that has dropped out. Both passes ask the same pathfinding
 * service, so the comparison relies on the first signal coming while the old graph still stands.
 */
#include "field/PathfindingUnlockService.h"

#include <algorithm>
#include <utility>

#include "field/EntityClasses.h"

namespace tobrins::field {

PathfindingUnlockService::PathfindingUnlockService(
    const Field& field, PathfindingInfoService& pathfinding,
    platform::reactive::Observable<std::int32_t> levelLoadStream,
    platform::reactive::Observable<std::int32_t> beforeLevelUnloadStream)
    : field_(field),
      pathfinding_(pathfinding),
      levelLoadStream_(std::move(levelLoadStream)),
      beforeLevelUnloadStream_(std::move(beforeLevelUnloadStream)) {}

PathfindingUnlockService::~PathfindingUnlockService() = default;

// Until the load signal arrives isActive_ is false, so a rebuild that runs earlier announces
// nothing.
void PathfindingUnlockService::Initialize() {
    pathfinding_.BeforeRebuildStream().Subscribe([this] { OnBeforeRebuild(); }).AddTo(disposables_);
    pathfinding_.AfterRebuildStream().Subscribe([this] { OnAfterRebuild(); }).AddTo(disposables_);
    levelLoadStream_.Subscribe([this] { isActive_ = true; }).AddTo(disposables_);
    beforeLevelUnloadStream_.Subscribe([this] { isActive_ = false; }).AddTo(disposables_);
}

void PathfindingUnlockService::Dispose() {
    disposables_.Clear();
}

bool PathfindingUnlockService::IsEntityUnlocked(const Entity& fromEntity, const Entity& toEntity) const {
    if (dynamic_cast<const Gate*>(&toEntity) == nullptr &&
        dynamic_cast<const Portal*>(&toEntity) == nullptr) {
        return false;
    }
    // One connected cell of the row is enough, so a wide gate counts as reached even if the rest
    // of its front is blocked. Connection works both ways, which lets the row be the origin and
    // the walker the target.
    const std::vector<common::Int2> front = PathfindingInfoService::GetFrontBufferZone(toEntity.Cells());
    return pathfinding_.AreNodesConnected(front, fromEntity.GridPosition());
}

bool PathfindingUnlockService::IsReachedByAnyWorker(const Entity& target) const {
    const auto& workers = field_.GetAll<Worker>();
    return std::any_of(workers.begin(), workers.end(), [&](const std::shared_ptr<Worker>& worker) {
        return IsEntityUnlocked(*worker, target);
    });
}

std::vector<std::shared_ptr<Entity>> PathfindingUnlockService::LockedEntities() const {
    std::vector<std::shared_ptr<Entity>> locked;
    // With no worker the reach check fails for every target, and all of them would count as
    // locked.
    if (field_.GetAll<Worker>().empty()) {
        return locked;
    }
    for (const std::shared_ptr<Portal>& portal : field_.GetAll<Portal>()) {
        if (!IsReachedByAnyWorker(*portal)) {
            locked.push_back(portal);
        }
    }
    for (const std::shared_ptr<Gate>& gate : field_.GetAll<Gate>()) {
        if (!IsReachedByAnyWorker(*gate)) {
            locked.push_back(gate);
        }
    }
    return locked;
}

void PathfindingUnlockService::OnBeforeRebuild() {
    // Cleared even while inactive, so no entity of an unloaded level stays in the list.
    lockedBeforeRebuild_.clear();
    if (isActive_) {
        lockedBeforeRebuild_ = LockedEntities();
    }
}

void PathfindingUnlockService::OnAfterRebuild() {
    if (!isActive_) {
        return;
    }
    const std::vector<std::shared_ptr<Entity>> stillLocked = LockedEntities();
    // Moved into a local, so a subscriber that sets off another rebuild can refill the member
    // without disturbing the loop below.
    std::vector<std::shared_ptr<Entity>> unlocked = std::move(lockedBeforeRebuild_);
    lockedBeforeRebuild_.clear();
    std::erase_if(unlocked, [&](const std::shared_ptr<Entity>& entity) {
        return std::find(stillLocked.begin(), stillLocked.end(), entity) != stillLocked.end();
    });
    for (const std::shared_ptr<Entity>& entity : unlocked) {
        unlocked_.OnNext(entity);
    }
}

}  // namespace tobrins::field
