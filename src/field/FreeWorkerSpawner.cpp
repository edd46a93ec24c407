/*
 * Turns elapsed time into free workers. Tick, the downtime stream and the acceleration stream all
 * lead through SafeCatchUp to SpawnFreeTobrinIfRequired, which compares the elapsed time with the
 * spawn period and moves the saved stamp on. The streams are heard only between Initialize and
 * Dispose.
 */
#include "field/FreeWorkerSpawner.h"

#include <exception>
#include <memory>

#include "balance/CannonInfoProvider.h"
#include "balance/WorkerInfoProvider.h"
#include "common/ExceptionExtensions.h"
#include "common/ServerTime.h"
#include "field/BarrelSpawner.h"
#include "field/Worker.h"
#include "meta/downtime/DowntimeService.h"
#include "meta/downtime/TimeAccelerationService.h"

namespace tobrins::field {

FreeWorkerSpawner::FreeWorkerSpawner(userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                                     platform::reactive::ReadOnlyReactiveProperty<bool> isLevelLoaded,
                                     BarrelSpawner& barrelSpawner, meta::downtime::DowntimeService& downtime,
                                     meta::downtime::TimeAccelerationService& timeAcceleration,
                                     const balance::WorkerInfoProvider& workers,
                                     const balance::CannonInfoProvider& cannon)
    : persistent_(persistent),
      isLevelLoaded_(std::move(isLevelLoaded)),
      barrelSpawner_(barrelSpawner),
      downtime_(downtime),
      timeAcceleration_(timeAcceleration),
      workers_(workers),
      cannon_(cannon) {}

void FreeWorkerSpawner::Initialize() {
    // The handlers capture this, so the subscriptions must not outlive the spawner.
    subscriptions_.Add(timeAcceleration_.AccelerationStream().Subscribe(
        [this](std::int64_t seconds) { OnAcceleratedTimePassed(seconds); }));
    subscriptions_.Add(downtime_.DowntimeStream().Subscribe(
        [this](const meta::downtime::DowntimeEvent& event) { OnDowntimeTimePassed(event); }));
}

void FreeWorkerSpawner::Dispose() {
    subscriptions_.Clear();
}

void FreeWorkerSpawner::Tick() {
    if (!isLevelLoaded_.Value()) {
        return;
    }
    SafeCatchUp(false);
}

void FreeWorkerSpawner::SpawnFreeTobrinIfRequired(bool isDowntime) {
    if (!cannon_.IsFreeWorkerAvailable()) {
        return;
    }
    const std::int64_t now = common::ServerTime::CurrentUtc();
    // A stamp below 1 counts as unset, and the first period starts now.
    if (persistent_.ReadOnly().LastFreeWorkerSpawnUtc() < 1) {
        StoreStamp(now);
    }
    std::int64_t elapsed = cannon_.TimeSinceLastFreeWorkerSpawn();
    const std::int64_t period = cannon_.FreeWorkerSpawnTimeSec();
    // A period of 0 would never shrink elapsed in the loop and would divide by zero in the
    // remainder. Before a full period has passed the stamp stays untouched, so the waiting time
    // keeps adding up.
    if (period < 1 || elapsed < period) {
        return;
    }
    while (elapsed >= period) {
        const bool spawned = TrySpawnFreeWorker(!isDowntime);
        elapsed -= period;
        if (!spawned) {
            break;
        }
    }
    // With 350 seconds elapsed and a period of 100, three spawns leave 50 and the stamp becomes
    // now - 50. If the first spawn fails, 250 is left, and the remainder is again 50.
    StoreStamp(now - elapsed % period);
}

bool FreeWorkerSpawner::TrySpawnFreeWorker(bool withAnimation) {
    // Checked on every spawn, so a long catch-up stops as soon as the limit is reached.
    if (workers_.IsWorkerCountMax()) {
        return false;
    }
    auto worker = std::make_shared<Worker>();
    worker->SetLevel(workers_.LevelOfFreeWorker());
    return barrelSpawner_.TrySpawnNewBarrel(worker, withAnimation);
}

bool FreeWorkerSpawner::TryGetReachWorkerLimitTimeUtc(std::int64_t& time) const {
    time = 0;
    if (!isLevelLoaded_.Value() || !cannon_.IsFreeWorkerAvailable()) {
        return false;
    }
    const std::int32_t count = workers_.WorkerCount();
    const std::int32_t limit = workers_.MaxNumberOfWorkers();
    if (count >= limit) {
        return false;
    }
    // With a period of 60, 3 of 5 workers and a stamp of 1000, the limit is reached at 1000 + 2 *
    // 60 = 1120.
    time =
        cannon_.FreeWorkerSpawnTimeSec() * (limit - count) + persistent_.ReadOnly().LastFreeWorkerSpawnUtc();
    return true;
}

void FreeWorkerSpawner::OnDowntimeTimePassed(const meta::downtime::DowntimeEvent&) {
    SafeCatchUp(true);
}

void FreeWorkerSpawner::OnAcceleratedTimePassed(std::int64_t seconds) {
    // Moving the stamp back makes the skipped seconds count as elapsed: 300 seconds turn a stamp
    // of 1000 into 700.
    StoreStamp(persistent_.ReadOnly().LastFreeWorkerSpawnUtc() - seconds);
    SafeCatchUp(true);
}

void FreeWorkerSpawner::SafeCatchUp(bool isDowntime) {
    // A broken balance must not stop the frame or the stream that triggered the catch-up.
    try {
        SpawnFreeTobrinIfRequired(isDowntime);
    } catch (...) {
        common::ExceptionExtensions::LogTobrinsException(std::current_exception(), "FreeWorkerSpawner");
    }
}

void FreeWorkerSpawner::StoreStamp(std::int64_t stamp) {
    persistent_.ReadWrite().LastFreeWorkerSpawnUtc = stamp;
    persistent_.RequestSave();
}

}  // namespace tobrins::field
