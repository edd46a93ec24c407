/*
 * Keeps two lists in step: which tobrin digs which target, and the summed fill rate per target,
 * derived from the first. Initialize subscribes to the events that change either, and most of them
 * end in RecalculateAll, which drops the bindings and makes them anew. Tick then only adds rate
 * times frame time and dispatches what became full. That dispatch comes back through the
 * subscription to EntityStateChanged and rebuilds both lists before it returns, so the loops
 * around it walk copies. Closed or accelerated time takes another path, OnQuickenedSecondPass,
 * which fills targets tobrin by tobrin without the rate list.
 */
#include "field/MiningService.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <typeinfo>

#include "ads/IAdsDoubleIncomeService.h"
#include "ads/IRewardedAdService.h"
#include "common/DirectionExtensions.h"
#include "common/ErrorData.h"
#include "common/ErrorReporter.h"
#include "common/ServerTime.h"
#include "common/ShaftType.h"
#include "common/TimeSpanExtensions.h"
#include "field/FilledEntityExtension.h"
#include "field/IActivatedEntity.h"
#include "field/Shaft.h"
#include "field/WorkerExtension.h"
#include "meta/cards/UpgradeCardService.h"
#include "meta/downtime/DowntimeService.h"
#include "meta/downtime/TimeAccelerationService.h"
#include "platform/log/Logger.h"

namespace tobrins::field {

namespace {

// Compares the dynamic type itself, so a class derived from Worker does not pass, unlike with the
// dynamic cast in OnEntityStartDrag.
bool IsExactlyWorker(const Entity& entity) {
    return typeid(entity) == typeid(Worker);
}

// Zero within the float's own resolution: only a rate of (practically) nothing counts.
bool IsApproximatelyZero(float value) {
    const float magnitude = std::fabs(value);
    // A value is not below a millionth of itself, so in effect the second term decides, at about
    // 1e-44. A rate of 1e-30 still counts as digging.
    return magnitude < std::max(1e-6f * magnitude, 8.0f * std::numeric_limits<float>::denorm_min());
}

}  // namespace

// Only stores what it is given; nothing is observed until Initialize. The referenced services must
// outlive this object, as the destructor may still reach the drag service.
MiningService::MiningService(Field& field, platform::reactive::ReadOnlyReactiveProperty<bool> isLevelLoaded,
                             const NeighbourInfoService& neighbourInfoService,
                             EntityStateChanged& entityStateChanged, IMiningViewProvider& views,
                             const meta::downtime::DowntimeService& downtimeService,
                             const meta::downtime::TimeAccelerationService& timeAccelerationService,
                             IEntityDragService& dragService, const IMiningGameData& gameData,
                             const ads::IAdsDoubleIncomeService& adsDoubleIncomeService,
                             const balance::IEntityHealthInfoProvider& healthInfoProvider,
                             const balance::IEntityDamageInfoProvider& damageInfoProvider,
                             const ZonesService& zonesService,
                             const ads::IRewardedAdService& rewardedAdService,
                             const meta::cards::UpgradeCardService& upgradeCardService)
    : field_(field),
      isLevelLoaded_(std::move(isLevelLoaded)),
      neighbourInfoService_(neighbourInfoService),
      entityStateChanged_(entityStateChanged),
      views_(views),
      downtimeService_(downtimeService),
      timeAccelerationService_(timeAccelerationService),
      dragService_(dragService),
      gameData_(gameData),
      adsDoubleIncomeService_(adsDoubleIncomeService),
      healthInfoProvider_(healthInfoProvider),
      damageInfoProvider_(damageInfoProvider),
      zonesService_(zonesService),
      rewardedAdService_(rewardedAdService),
      upgradeCardService_(upgradeCardService) {
    // Room to start with, not a limit: the list grows when more targets fill in one frame.
    minedEntitiesCache_.reserve(16);
}

MiningService::~MiningService() {
    Dispose();
}

// The handlers capture this, so Dispose has to run before the object goes. A second Initialize
// without a Dispose between would register the drag handler twice and lose the first token.
void MiningService::Initialize() {
    disposables_.Add(
        field_.EntityAddStream()
            .Where([this](const std::shared_ptr<Entity>& entity) {
                return entity != nullptr && isLevelLoaded_.Value() && IsExactlyWorker(*entity);
            })
            .Subscribe([this](const std::shared_ptr<Entity>& entity) { OnWorkerAdded(entity); }));
    disposables_.Add(field_.EntityRemoveStream().Subscribe(
        [this](const Field::Removal& removal) { OnEntityRemoved(removal.first); }));
    disposables_.Add(downtimeService_.DowntimeStream().Subscribe(
        [this](const meta::downtime::DowntimeEvent& downtime) { OnDowntimeSecondPass(downtime); }));
    disposables_.Add(timeAccelerationService_.AccelerationStream().Subscribe(
        [this](std::int64_t seconds) { OnQuickenedSecondPass(seconds); }));
    // This also hears the dispatches made by InnerTick and TryFillInDirection, which count on it
    // to rebind the tobrins around a filled entity.
    disposables_.Add(entityStateChanged_.EntityChangeStream().Subscribe([this] { RecalculateAll(); }));
    disposables_.Add(upgradeCardService_.UpgradedCardsStream().Subscribe(
        [this](const std::string& cardId) { OnCardUpgraded(cardId); }));
    disposables_.Add(zonesService_.TopmostZone().Subscribe([this] { RecalculateAll(); }));
    disposables_.Add(gameData_.BonusLevelChangedStream().Subscribe([this] { RecalculateAll(); }));
    // The drag event hands out a token instead of a disposable, so it is kept apart from
    // disposables_ and removed by hand.
    beginDragToken_ = dragService_.BeginDrag().Add(
        [this](const std::shared_ptr<Entity>& entity, common::Int2) { OnEntityStartDrag(entity); });
}

void MiningService::Dispose() {
    // Resetting the token lets Dispose run again, as it does from the destructor after an explicit
    // call, without removing the handler twice.
    if (beginDragToken_ != IEntityDragService::DragEvent::kNoToken) {
        dragService_.BeginDrag().Remove(beginDragToken_);
        beginDragToken_ = IEntityDragService::DragEvent::kNoToken;
    }
    disposables_.Clear();
}

void MiningService::Tick(float deltaTime) {
    if (isLevelLoaded_.Value()) {
        InnerTick(deltaTime);
    }
}

// Tobrins added while the level was still loading were filtered out of the add stream, so they get
// their first target here.
void MiningService::OnLevelLoaded() {
    RecalculateAll();
}

bool MiningService::IsFilledEntityCanBeMined(const FilledEntity* entity) {
    // Written as a negation so that a fill ratio that is no number counts as not minable.
    if (entity == nullptr || !(entity->FillRatio() < 1.0f)) {
        return false;
    }
    // Entities without an activation state need only be unfilled. The smithy test sits inside this
    // branch, so it reaches a shaft only through IActivatedEntity.
    if (const auto* activated = dynamic_cast<const IActivatedEntity*>(entity)) {
        if (activated->IsActivated()) {
            return false;
        }
        const auto* shaft = dynamic_cast<const Shaft*>(entity);
        if (shaft != nullptr && shaft->Type() == common::ShaftType::Smithy) {
            return false;
        }
    }
    return true;
}

void MiningService::TrySetTheBestMiningDirection(const std::shared_ptr<Worker>& worker) {
    if (worker == nullptr) {
        ReportError("RecalculateOneWorker: Worker is NULL");
        return;
    }
    std::shared_ptr<FilledEntity> best;
    common::Direction side = common::Direction::Up;
    if (TryGetMinedObjectWithMinTime(*worker, best, side)) {
        // The side has to be set first: RecalculateOneWorker tries the side the tobrin faces
        // before it compares the others.
        worker->SetDirection(side);
        RecalculateOneWorker(worker);
    } else {
        RemoveWorkerFromEntity(worker);
    }
}

// The side is a wish. If nothing there can be mined, RecalculateOneWorker turns the tobrin to the
// neighbour it would finish soonest; if no neighbour can be mined, it stays unbound and keeps the
// wished side.
void MiningService::SetMiningDirection(const std::shared_ptr<Worker>& worker, common::Direction direction) {
    if (worker == nullptr) {
        ReportError("RecalculateOneWorker: Worker is NULL");
        return;
    }
    worker->SetDirection(direction);
    RecalculateOneWorker(worker);
}

void MiningService::RemoveWorkerFromEntity(const std::shared_ptr<Worker>& worker) {
    if (worker == nullptr) {
        return;
    }
    std::shared_ptr<FilledEntity> target;
    // The target is held by its own shared pointer here, and its working time is closed while the
    // binding still exists.
    if (TryGetMinedEntity(*worker, target)) {
        target->EndCountingWorkingDuration();
        EraseBinding(*worker);
    }
    // Listeners run after the binding is gone but before the rates are rebuilt, so a remaining
    // time asked for in a handler still rests on the old sums.
    workerRemovedFromEntitySubject_.OnNext(worker);
    RecalculateFillPerSecondForMinedObjects();
}

// Matches by address, since callers hold a plain reference. On false, target is left as it was.
bool MiningService::TryGetMinedEntity(const Worker& worker, std::shared_ptr<FilledEntity>& target) const {
    for (const auto& [bound, entity] : minedEntities_) {
        if (bound.get() == &worker) {
            target = entity;
            return true;
        }
    }
    return false;
}

float MiningService::GetRemainingTimeWithWorker(const Worker& worker, const FilledEntity& entity) const {
    // At a fill of 0.4, with 0.05 per second from this tobrin and 0.15 from those already there,
    // 0.6 / 0.2 gives 3 seconds. With no rate at all the result is infinite, or no number if the
    // entity is also full.
    return (1.0f - entity.FillRatio()) / (FillPerSecond(worker, entity) + CurrentRate(entity));
}

void MiningService::InnerTick(float deltaTime) {
    minedEntitiesCache_.clear();
    bool recalculationDue = false;
    // By index and by value: a fill handler (a view) must not invalidate the walk.
    for (std::size_t i = 0; i < minedEntitiesFillPerSecond_.size(); ++i) {
        const Rate rate = minedEntitiesFillPerSecond_[i];
        // Dividing by such a rate would give a useless remaining time, so the target is skipped.
        // Rebinding waits until the walk is over, because it rebuilds the list being walked.
        if (IsApproximatelyZero(rate.second)) {
            recalculationDue = true;
            continue;
        }
        FilledEntity& entity = *rate.first;
        entity.SetFillRatio(rate.second * deltaTime + entity.FillRatio());
        UpdateEntityRemainingTime(entity, rate.second);
        // At 0.95, a rate of 0.2 over half a second passes 1 and the target is queued. It is not
        // dispatched here, because the dispatch rebuilds the rate list.
        if (entity.FillRatio() >= 1.0f) {
            minedEntitiesCache_.push_back(rate.first);
        }
    }
    // The dispatch rebinds every tobrin and replaces the filled entity before it returns, so the walk
    // is over the frame's own list.
    const std::vector<std::shared_ptr<FilledEntity>> filled = minedEntitiesCache_;
    for (const auto& entity : filled) {
        entityStateChanged_.Dispatch(entity);
        // Drops a row the filled entity may still have after the dispatch, so that the next frame
        // does not fill it again.
        std::erase_if(minedEntitiesFillPerSecond_,
                      [&entity](const Rate& rate) { return rate.first == entity; });
    }
    if (recalculationDue) {
        RecalculateAllWorkers();
    }
}

void MiningService::RecalculateOneWorker(const std::shared_ptr<Worker>& worker) {
    if (worker == nullptr) {
        ReportError("RecalculateOneWorker: Worker is NULL");
        return;
    }
    // Unbinding also rebuilds the rates, so the tobrin's own share is out of the sums before the
    // sides are compared. It leaves both lists in agreement if no new target is found below.
    RemoveWorkerFromEntity(worker);
    // The side already faced wins whenever it can be mined, even if another neighbour would be
    // finished sooner.
    std::shared_ptr<FilledEntity> target = MinableInDirection(*worker, worker->Direction());
    if (target == nullptr) {
        common::Direction side = common::Direction::Up;
        if (!TryGetMinedObjectWithMinTime(*worker, target, side)) {
            return;
        }
        if (target == nullptr) {
            ReportError("RecalculateOneWorker: EntityToFill is NULL");
            return;
        }
        worker->SetDirection(NeighbourInfoService::GetDirection(worker->GridPosition(), *target));
    }
    // The binding must exist before the rates are rebuilt at the end, as they are summed from the
    // bindings alone.
    AssignWorkerToEntity(worker, target);
    TurnToTarget(*worker, *target);
    RecalculateFillPerSecondForMinedObjects();
}

bool MiningService::TryGetMinedObjectWithMinTime(const Worker& worker, std::shared_ptr<FilledEntity>& best,
                                                 common::Direction& side) const {
    // bestTime means nothing until found is set. If no neighbour qualifies, best and side stay as
    // the caller passed them.
    bool found = false;
    float bestTime = 0.0f;
    for (const auto& [direction, neighbour] :
         neighbourInfoService_.TryAll<FilledEntity>(worker.GridPosition())) {
        if (!IsFilledEntityCanBeMined(neighbour.get())) {
            continue;
        }
        // An infinite time is not filtered out: such a neighbour gives way to one with a finite
        // time, but is still chosen when there is nothing better. With times of 4, 3 and 3 the
        // third side wins.
        const float time = GetRemainingTimeWithWorker(worker, *neighbour);
        // A time that is no number says nothing about the neighbour: it never wins.
        if (std::isnan(time)) {
            continue;
        }
        // Of equal times the later side wins.
        if (!found || !(bestTime < time)) {
            found = true;
            bestTime = time;
            best = neighbour;
            side = direction;
        }
    }
    return found;
}

void MiningService::AssignWorkerToEntity(const std::shared_ptr<Worker>& worker,
                                         const std::shared_ptr<FilledEntity>& target) {
    target->StartCountingWorkingDuration();
    AddBinding(worker, target);
    // A handler already sees the new binding in MinedEntities, but the rates do not include it
    // until RecalculateOneWorker rebuilds them.
    workerAssignedSubject_.OnNext(worker);
}

void MiningService::TurnToTarget(const Worker& worker, const FilledEntity& target) {
    platform::engine::Vector3 targetPosition;
    // A missing view costs only the turn: the binding already stands and the tobrin digs on.
    if (!views_.TryGetViewPosition(target, targetPosition)) {
        ReportError("RecalculateOneWorker: TargetView is NULL");
        return;
    }
    const common::Int2 cell = worker.GridPosition();
    // The tobrin is taken to stand at height zero in the middle of its cell, with the cell's y
    // running along the world's z. From cell (3, 5) to a target at (4.5, 0, 5.5) the direction is
    // (1, 0, 0).
    platform::engine::Vector3 direction{targetPosition.x - (static_cast<float>(cell.x) + 0.5f),
                                        targetPosition.y,
                                        targetPosition.z - (static_cast<float>(cell.y) + 0.5f)};
    const float length =
        std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    // A target practically on the same spot has no direction; the zero vector is passed on instead
    // of dividing by almost nothing.
    if (length > 1e-5f) {
        direction = {direction.x / length, direction.y / length, direction.z / length};
    } else {
        direction = {};
    }
    if (!views_.PlayRotateAnimation(worker, direction)) {
        ReportError("RecalculateOneWorker: WorkerView is NULL");
    }
}

void MiningService::RecalculateAll() {
    RecalculateAllWorkers();
    // With no tobrins on the field no RecalculateOneWorker runs, and without this call the old
    // rates would stay in the list.
    RecalculateFillPerSecondForMinedObjects();
}

void MiningService::RecalculateAllWorkers() {
    const auto& onField = field_.GetAll<Worker>();
    // A copy, because rebinding raises streams whose handlers may touch the field.
    const std::vector<std::shared_ptr<Worker>> workers(onField.begin(), onField.end());
    // The old bindings go before the first new one is made. Otherwise the rates of tobrins not yet
    // rebound would sway the choice of the earlier ones.
    for (const auto& worker : workers) {
        std::shared_ptr<FilledEntity> target;
        if (TryGetMinedEntity(*worker, target)) {
            target->EndCountingWorkingDuration();
            EraseBinding(*worker);
        }
    }
    // Tobrins that left the field while no level was loaded still hold an entry.
    while (!minedEntities_.empty()) {
        EraseBinding(*minedEntities_.back().first);
    }
    // The order on the field matters: each tobrin that compares sides sees the rates of those
    // bound before it.
    for (const auto& worker : workers) {
        RecalculateOneWorker(worker);
    }
}

void MiningService::RecalculateFillPerSecondForMinedObjects() {
    // Frames reuse these sums, so a change in damage or health reaches Tick only at the next
    // rebuild.
    minedEntitiesFillPerSecond_.clear();
    for (const auto& [worker, entity] : minedEntities_) {
        const float rate = FillPerSecond(*worker, *entity);
        const auto found =
            std::find_if(minedEntitiesFillPerSecond_.begin(), minedEntitiesFillPerSecond_.end(),
                         [&entity = entity](const Rate& existing) { return existing.first == entity; });
        if (found == minedEntitiesFillPerSecond_.end()) {
            minedEntitiesFillPerSecond_.emplace_back(entity, rate);
        } else {
            // Tobrins on the same target share one row: rates of 0.1 and 0.2 become a single 0.3,
            // and the target is filled once per frame.
            found->second += rate;
        }
    }
}

void MiningService::UpdateEntityRemainingTime(FilledEntity& entity, float rate) {
    // The caller has already ruled out a rate of nothing. The lower bound catches a target filled
    // past 1, whose remaining time would come out negative.
    const float seconds = std::max((1.0f - entity.FillRatio()) / rate, 0.0f);
    entity.SetRemainingTime(std::chrono::duration<double>(common::TimeSpanExtensions::FromSeconds(seconds)));
}

float MiningService::GetWorkerDamageWithBonus(const Worker& worker, const FilledEntity& entity) const {
    return WorkerExtension::GetDamage(worker, entity.Level(), gameData_.WorkerDamageModifier(),
                                      damageInfoProvider_);
}

// TryFillInDirection goes through the same two steps itself, so a change to the formula belongs in
// both places.
float MiningService::FillPerSecond(const Worker& worker, const FilledEntity& entity) const {
    return FilledEntityExtension::TransformDamageToFillPerSecond(
        entity, GetWorkerDamageWithBonus(worker, entity), healthInfoProvider_);
}

// Reads the sums as last rebuilt; an entity that nobody digs has a rate of zero.
float MiningService::CurrentRate(const FilledEntity& entity) const {
    for (const auto& [target, rate] : minedEntitiesFillPerSecond_) {
        if (target.get() == &entity) {
            return rate;
        }
    }
    return 0.0f;
}

// Null stands both for an empty side and for a neighbour that cannot be mined; the callers treat
// the two alike.
std::shared_ptr<FilledEntity> MiningService::MinableInDirection(const Worker& worker,
                                                                common::Direction direction) const {
    std::shared_ptr<FilledEntity> entity;
    if (neighbourInfoService_.TryInDirection<FilledEntity>(worker.GridPosition(), direction, entity) &&
        IsFilledEntityCanBeMined(entity.get())) {
        return entity;
    }
    return nullptr;
}

void MiningService::AddBinding(const std::shared_ptr<Worker>& worker,
                               const std::shared_ptr<FilledEntity>& target) {
    // Keeps one row per tobrin, which the lookups rely on, as they stop at the first match. It
    // comes before the flags are set because it clears them.
    EraseBinding(*worker);
    minedEntities_.emplace_back(worker, target);
    worker->SetIsMining(true);
    target->SetIsBeingMined(true);
}

void MiningService::EraseBinding(const Worker& worker) {
    const auto found =
        std::find_if(minedEntities_.begin(), minedEntities_.end(),
                     [&worker](const Binding& binding) { return binding.first.get() == &worker; });
    if (found == minedEntities_.end()) {
        return;
    }
    // The worker reference may come from this very row, as in RecalculateAllWorkers. The copy
    // keeps both objects alive after the row is erased.
    const Binding binding = *found;
    minedEntities_.erase(found);
    binding.first->SetIsMining(false);
    // Asked after the row is gone, so only other tobrins count. Of two on one target, removing the
    // first leaves it marked as mined and removing the second clears the mark.
    const bool stillMined =
        std::any_of(minedEntities_.begin(), minedEntities_.end(),
                    [&binding](const Binding& other) { return other.second == binding.second; });
    binding.second->SetIsBeingMined(stillMined);
}

void MiningService::OnWorkerAdded(const std::shared_ptr<Entity>& entity) {
    // The cast needs no check, since the filter in Initialize lets only exact Worker objects
    // through.
    TrySetTheBestMiningDirection(std::static_pointer_cast<Worker>(entity));
}

void MiningService::OnEntityRemoved(const std::shared_ptr<Entity>& entity) {
    if (!isLevelLoaded_.Value()) {
        return;
    }
    // RecalculateAll works from the tobrins on the field, so the one that left is unbound here.
    // This also closes the working time of its target and tells the listeners.
    if (entity != nullptr && IsExactlyWorker(*entity)) {
        RemoveWorkerFromEntity(std::static_pointer_cast<Worker>(entity));
    }
    RecalculateAll();
}

void MiningService::OnEntityStartDrag(const std::shared_ptr<Entity>& entity) {
    const auto worker = std::dynamic_pointer_cast<Worker>(entity);
    std::shared_ptr<FilledEntity> target;
    // Things other than tobrins, and tobrins without a target, can be dragged without any change
    // to mining.
    if (worker == nullptr || !TryGetMinedEntity(*worker, target)) {
        return;
    }
    views_.StopRotation(*worker);
    RemoveWorkerFromEntity(worker);
    RecalculateFillPerSecondForMinedObjects();
}

void MiningService::OnCardUpgraded(const std::string& cardId) {
    const std::optional<std::string> wizardCardId = gameData_.WizardCardId();
    // Upgrades of other cards do not touch the bindings, and a config without a wizard matches no
    // card.
    if (wizardCardId.has_value() && *wizardCardId == cardId) {
        RecalculateAll();
    }
}

void MiningService::OnDowntimeSecondPass(const meta::downtime::DowntimeEvent& downtime) {
    std::vector<std::shared_ptr<FilledEntity>> targets;
    for (const auto& [worker, target] : minedEntities_) {
        // Several tobrins may share a target, whose working time must be split once, not once for
        // each of them.
        if (std::find(targets.begin(), targets.end(), target) == targets.end()) {
            targets.push_back(target);
        }
    }
    // The closed time is no working time.
    for (const auto& target : targets) {
        // With a last visit at 1000 and 600 seconds away, the count ends at 1000 and resumes at
        // 1600.
        target->EndCountingWorkingDuration(downtime.LastVisitTimeUtc);
        target->StartCountingWorkingDuration(downtime.LastVisitTimeUtc + downtime.DowntimeSeconds);
    }
    // Comes last, because the completions in it rebind the tobrins, and the split above needs the
    // targets from before.
    OnQuickenedSecondPass(downtime.DowntimeSeconds);
}

void MiningService::OnQuickenedSecondPass(std::int64_t seconds) {
    const auto& onField = field_.GetAll<Worker>();
    // Copied because completions change the field while the walk is still on.
    const std::vector<std::shared_ptr<Worker>> workers(onField.begin(), onField.end());
    for (const auto& worker : workers) {
        // Each completion costs its exact time, so what a tobrin mines does not depend on how the
        // seconds split between its targets.
        double budget = static_cast<double>(seconds);
        common::Direction start = worker->Direction();
        // A saved level may name no side; turning from there would never end.
        if (start == common::Direction::Undefined) {
            platform::log::Logger::Warning(
                "MiningService> a tobrin at ({}, {}) had no mining side; it starts up",
                worker->GridPosition().x, worker->GridPosition().y);
            start = common::Direction::Up;
            worker->SetDirection(start);
        }
        // The walk turns only in thought: every completion rebinds the tobrins and sets the side
        // it faces, and that side stays.
        common::Direction direction = start;
        // Each side is tried at most once per call. With 100 seconds and sides that need 30, 50
        // and 40, the first two are completed and the third gets the last 20, half of its need.
        // Seconds left after a full turn are dropped.
        while (field_.HasEntity(*worker)) {
            if (TryFillInDirection(worker, direction, budget) == FillResult::Stop) {
                break;
            }
            direction = common::DirectionExtensions::Next(direction);
            if (direction == start) {
                break;
            }
        }
    }
}

MiningService::FillResult MiningService::TryFillInDirection(const std::shared_ptr<Worker>& worker,
                                                            common::Direction direction, double& budget) {
    const std::shared_ptr<FilledEntity> entity = MinableInDirection(*worker, direction);
    // An empty side costs no time, so the walk goes on with the budget untouched.
    if (entity == nullptr) {
        return FillResult::GoOn;
    }
    const float damage = GetWorkerDamageWithBonus(*worker, *entity);
    const float rate =
        FilledEntityExtension::TransformDamageToFillPerSecond(*entity, damage, healthInfoProvider_);
    // Only this tobrin's rate counts, not the sum for the target: at a fill of 0.4 and 0.05 per
    // second it needs 12 seconds.
    const double needed = static_cast<double>((1.0f - entity->FillRatio()) / rate);
    // Not "needed > budget": a time that is no number (no rate on a full entity) must not fill.
    if (!(needed <= budget)) {
        // With 6 of those 12 seconds left, the fill goes from 0.4 to 0.7. The budget is then spent
        // and the walk ends.
        entity->SetFillRatio(entity->FillRatio() + rate * static_cast<float>(budget));
        if (rewardedAdService_.IsAdRunning()) {
            afterAdShowedCalculating_.OnNext(AdCatchUp{worker, static_cast<std::int64_t>(budget)});
        }
        budget = 0;
        return FillResult::Stop;
    }
    if (rewardedAdService_.IsAdRunning()) {
        // Listeners get whole seconds, with the fraction cut off: 12.7 is reported as 12.
        afterAdShowedCalculating_.OnNext(AdCatchUp{worker, static_cast<std::int64_t>(needed)});
    }
    // Asked with the budget as it stood before this completion, since the needed seconds are taken
    // off only after the dispatch.
    const std::int64_t doubled =
        adsDoubleIncomeService_.GetAdsPassedSecondsInDowntime(static_cast<std::int64_t>(budget));
    entity->SetFillRatio(1.0f);
    // With a last visit at 1000 and 50 such seconds, the completion is stamped 1050; with none, it
    // gets the current server time.
    const std::int64_t fillTime =
        doubled >= 1 ? gameData_.LastVisitTimeUtc() + doubled : common::ServerTime::CurrentUtc();
    // The dispatch may replace the entity on the field; the local shared pointer keeps it alive
    // until the method returns.
    entityStateChanged_.Dispatch(entity, fillTime);
    budget -= needed;
    return FillResult::GoOn;
}

void MiningService::ReportError(const std::string& reason) {
    platform::log::Logger::Error("MiningService> {}", reason);
    common::ErrorData error;
    error.Group = "MiningService";
    error.Reason = reason;
    error.StackTrace = "No stack trace available";
    // The log line is written in any case; the report is sent only while a reporter exists.
    if (common::ErrorReporter* reporter = common::ErrorReporter::Current()) {
        reporter->ReportError(error);
    }
}

}  // namespace tobrins::field
