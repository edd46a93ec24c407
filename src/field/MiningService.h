#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "balance/IEntityDamageInfoProvider.h"
#include "balance/IEntityHealthInfoProvider.h"
#include "common/Direction.h"
#include "common/Int2.h"
#include "field/EntityStateChanged.h"
#include "field/Field.h"
#include "field/FilledEntity.h"
#include "field/IEntityDragService.h"
#include "field/IMiningGameData.h"
#include "field/IMiningViewProvider.h"
#include "field/NeighbourInfoService.h"
#include "field/Worker.h"
#include "field/ZonesService.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/reactive/Subject.h"

namespace tobrins::ads {
class IAdsDoubleIncomeService;
class IRewardedAdService;
}  // namespace tobrins::ads

namespace tobrins::meta::downtime {
class DowntimeService;
struct DowntimeEvent;
class TimeAccelerationService;
}  // namespace tobrins::meta::downtime

namespace tobrins::meta::cards {
class UpgradeCardService;
}

namespace tobrins::field {

// Makes the tobrins dig. Every tobrin next to something it can mine is bound to one such target, and
// each frame every target fills by the summed rates of its tobrins. Bindings are rebuilt whenever the
// field, the levels or the bonuses change; the time the game was closed and accelerated time are
// mined at once, each tobrin with its own rate. What a filled entity turns into is left to others:
// mining only announces it through EntityStateChanged.
class MiningService {
public:
    using Binding = std::pair<std::shared_ptr<Worker>, std::shared_ptr<FilledEntity>>;
    // A tobrin and the whole seconds it mined during a catch-up while a rewarded ad ran.
    using AdCatchUp = std::pair<std::shared_ptr<Worker>, std::int64_t>;

    MiningService(Field& field, platform::reactive::ReadOnlyReactiveProperty<bool> isLevelLoaded,
                  const NeighbourInfoService& neighbourInfoService, EntityStateChanged& entityStateChanged,
                  IMiningViewProvider& views, const meta::downtime::DowntimeService& downtimeService,
                  const meta::downtime::TimeAccelerationService& timeAccelerationService,
                  IEntityDragService& dragService, const IMiningGameData& gameData,
                  const ads::IAdsDoubleIncomeService& adsDoubleIncomeService,
                  const balance::IEntityHealthInfoProvider& healthInfoProvider,
                  const balance::IEntityDamageInfoProvider& damageInfoProvider,
                  const ZonesService& zonesService, const ads::IRewardedAdService& rewardedAdService,
                  const meta::cards::UpgradeCardService& upgradeCardService);
    MiningService(const MiningService&) = delete;
    MiningService& operator=(const MiningService&) = delete;
    ~MiningService();

    void Initialize();
    void Dispose();
    // Once per frame, with the frame's time step in seconds; nothing while no level is loaded.
    void Tick(float deltaTime);
    // After each level load, before the downtime of the absence is caught up.
    void OnLevelLoaded();

    // Binds the tobrin to the neighbour it would finish soonest, or unbinds it when none is minable.
    void TrySetTheBestMiningDirection(const std::shared_ptr<Worker>& worker);
    void SetMiningDirection(const std::shared_ptr<Worker>& worker, common::Direction direction);
    void RemoveWorkerFromEntity(const std::shared_ptr<Worker>& worker);
    bool TryGetMinedEntity(const Worker& worker, std::shared_ptr<FilledEntity>& target) const;
    // Seconds the entity would take if the tobrin joined those already on it.
    float GetRemainingTimeWithWorker(const Worker& worker, const FilledEntity& entity) const;

    // Each bound tobrin with its target, in the order they were bound.
    const std::vector<Binding>& MinedEntities() const { return minedEntities_; }

    platform::reactive::Observable<std::shared_ptr<Worker>> WorkerAssignedStream() const {
        return workerAssignedSubject_;
    }
    // Raised on every unbinding request, also for a tobrin that had no target.
    platform::reactive::Observable<std::shared_ptr<Worker>> WorkerRemovedFromEntityStream() const {
        return workerRemovedFromEntitySubject_;
    }
    platform::reactive::Observable<AdCatchUp> AfterAdShowedCalculating() const {
        return afterAdShowedCalculating_;
    }

    // A target that exists, is not filled, and, for shafts and gates, is not activated and not the
    // smithy.
    static bool IsFilledEntityCanBeMined(const FilledEntity* entity);

private:
    using Rate = std::pair<std::shared_ptr<FilledEntity>, float>;
    enum class FillResult { GoOn, Stop };

    void InnerTick(float deltaTime);
    void RecalculateOneWorker(const std::shared_ptr<Worker>& worker);
    bool TryGetMinedObjectWithMinTime(const Worker& worker, std::shared_ptr<FilledEntity>& best,
                                      common::Direction& side) const;
    void AssignWorkerToEntity(const std::shared_ptr<Worker>& worker,
                              const std::shared_ptr<FilledEntity>& target);
    void TurnToTarget(const Worker& worker, const FilledEntity& target);
    void RecalculateAll();
    void RecalculateAllWorkers();
    void RecalculateFillPerSecondForMinedObjects();
    void UpdateEntityRemainingTime(FilledEntity& entity, float rate);

    float GetWorkerDamageWithBonus(const Worker& worker, const FilledEntity& entity) const;
    float FillPerSecond(const Worker& worker, const FilledEntity& entity) const;
    float CurrentRate(const FilledEntity& entity) const;
    std::shared_ptr<FilledEntity> MinableInDirection(const Worker& worker, common::Direction direction) const;

    void AddBinding(const std::shared_ptr<Worker>& worker, const std::shared_ptr<FilledEntity>& target);
    void EraseBinding(const Worker& worker);

    void OnWorkerAdded(const std::shared_ptr<Entity>& entity);
    void OnEntityRemoved(const std::shared_ptr<Entity>& entity);
    void OnEntityStartDrag(const std::shared_ptr<Entity>& entity);
    void OnCardUpgraded(const std::string& cardId);
    void OnDowntimeSecondPass(const meta::downtime::DowntimeEvent& downtime);
    void OnQuickenedSecondPass(std::int64_t seconds);
    FillResult TryFillInDirection(const std::shared_ptr<Worker>& worker, common::Direction direction,
                                  double& budget);

    static void ReportError(const std::string& reason);

    Field& field_;
    platform::reactive::ReadOnlyReactiveProperty<bool> isLevelLoaded_;
    const NeighbourInfoService& neighbourInfoService_;
    EntityStateChanged& entityStateChanged_;
    IMiningViewProvider& views_;
    const meta::downtime::DowntimeService& downtimeService_;
    const meta::downtime::TimeAccelerationService& timeAccelerationService_;
    IEntityDragService& dragService_;
    const IMiningGameData& gameData_;
    const ads::IAdsDoubleIncomeService& adsDoubleIncomeService_;
    const balance::IEntityHealthInfoProvider& healthInfoProvider_;
    const balance::IEntityDamageInfoProvider& damageInfoProvider_;
    const ZonesService& zonesService_;
    const ads::IRewardedAdService& rewardedAdService_;
    const meta::cards::UpgradeCardService& upgradeCardService_;

    // Tobrin -> target; a few dozen at most, so a list keeps the binding order cheaply.
    std::vector<Binding> minedEntities_;
    // Target -> summed fill per second, rebuilt from minedEntities_.
    std::vector<Rate> minedEntitiesFillPerSecond_;
    std::vector<std::shared_ptr<FilledEntity>> minedEntitiesCache_;
    platform::reactive::Subject<std::shared_ptr<Worker>> workerAssignedSubject_;
    platform::reactive::Subject<std::shared_ptr<Worker>> workerRemovedFromEntitySubject_;
    platform::reactive::Subject<AdCatchUp> afterAdShowedCalculating_;
    platform::reactive::CompositeDisposable disposables_;
    IEntityDragService::DragEvent::Token beginDragToken_ = IEntityDragService::DragEvent::kNoToken;
};

}  // namespace tobrins::field
