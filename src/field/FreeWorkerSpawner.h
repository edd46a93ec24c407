#pragma once

#include <cstdint>

#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/PersistentData.h"

namespace tobrins::balance {
class CannonInfoProvider;
class WorkerInfoProvider;
}  // namespace tobrins::balance
namespace tobrins::meta::downtime {
struct DowntimeEvent;
class DowntimeService;
class TimeAccelerationService;
}  // namespace tobrins::meta::downtime
namespace tobrins::field {

class BarrelSpawner;

// A free tobrin from the cannon every spawn period, up to the tobrin limit, counted against the
// saved stamp of the mode, so the time the game was closed counts too. One tobrin per full period;
// the part of a period carries over. A period whose tobrin cannot come (the limit, no free cell)
// is used up all the same, and the further whole periods are dropped.
class FreeWorkerSpawner {
public:
    // persistent: the mode's record, which keeps the spawn stamp. isLevelLoaded: the level manager's flag.
    FreeWorkerSpawner(userdata::IUserDataProxy<userdata::PersistentData>& persistent,
                      platform::reactive::ReadOnlyReactiveProperty<bool> isLevelLoaded,
                      BarrelSpawner& barrelSpawner, meta::downtime::DowntimeService& downtime,
                      meta::downtime::TimeAccelerationService& timeAcceleration,
                      const balance::WorkerInfoProvider& workers, const balance::CannonInfoProvider& cannon);
    FreeWorkerSpawner(const FreeWorkerSpawner&) = delete;
    FreeWorkerSpawner& operator=(const FreeWorkerSpawner&) = delete;

    void Initialize();
    void Dispose();
    // Each frame; works only while a level is loaded. Arrivals are animated.
    void Tick();

    // The catch-up: every tobrin due since the stamp, without animation after time away.
    void SpawnFreeTobrinIfRequired(bool isDowntime);
    bool TrySpawnFreeWorker(bool withAnimation);
    // When the limit will be reached if nothing else adds or removes a tobrin: false (and 0) while
    // no level is loaded, free tobrins are not available or the limit is reached already.
    bool TryGetReachWorkerLimitTimeUtc(std::int64_t& time) const;

private:
    void OnDowntimeTimePassed(const meta::downtime::DowntimeEvent& event);
    void OnAcceleratedTimePassed(std::int64_t seconds);
    void SafeCatchUp(bool isDowntime);
    void StoreStamp(std::int64_t stamp);

    userdata::IUserDataProxy<userdata::PersistentData>& persistent_;
    platform::reactive::ReadOnlyReactiveProperty<bool> isLevelLoaded_;
    BarrelSpawner& barrelSpawner_;
    meta::downtime::DowntimeService& downtime_;
    meta::downtime::TimeAccelerationService& timeAcceleration_;
    const balance::WorkerInfoProvider& workers_;
    const balance::CannonInfoProvider& cannon_;
    platform::reactive::CompositeDisposable subscriptions_;
};

}  // namespace tobrins::field
