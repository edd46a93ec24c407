#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/IInitializable.h"
#include "field/Field.h"
#include "field/PathfindingInfoService.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/IDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace tobrins::field {

// Tells which gates and portals a rebuild of the reachability graph has made reachable.
class PathfindingUnlockService : public common::IInitializable<>, public platform::reactive::IDisposable {
public:
    // The level manager's level-load and before-level-unload streams: the service watches rebuilds
    // only while a level is loaded.
    PathfindingUnlockService(const Field& field, PathfindingInfoService& pathfinding,
                             platform::reactive::Observable<std::int32_t> levelLoadStream,
                             platform::reactive::Observable<std::int32_t> beforeLevelUnloadStream);
    ~PathfindingUnlockService() override;
    PathfindingUnlockService(const PathfindingUnlockService&) = delete;
    PathfindingUnlockService& operator=(const PathfindingUnlockService&) = delete;

    void Initialize() override;
    void Dispose() override;

    // Each gate and portal that no tobrin could reach before a rebuild and one can reach after it.
    platform::reactive::Observable<std::shared_ptr<Entity>> Unlocked() const { return unlocked_; }

    // The portals, then the gates, in the field's order, that no tobrin can reach now; nothing while
    // there is no tobrin.
    std::vector<std::shared_ptr<Entity>> LockedEntities() const;
    // Whether the entity can walk to the row in front of the gate or portal; false for other targets.
    bool IsEntityUnlocked(const Entity& fromEntity, const Entity& toEntity) const;

private:
    bool IsReachedByAnyWorker(const Entity& target) const;
    void OnBeforeRebuild();
    void OnAfterRebuild();

    const Field& field_;
    PathfindingInfoService& pathfinding_;
    platform::reactive::Observable<std::int32_t> levelLoadStream_;
    platform::reactive::Observable<std::int32_t> beforeLevelUnloadStream_;
    std::vector<std::shared_ptr<Entity>> lockedBeforeRebuild_;
    platform::reactive::Subject<std::shared_ptr<Entity>> unlocked_;
    bool isActive_ = false;
    platform::reactive::CompositeDisposable disposables_;
};

}  // namespace tobrins::field
