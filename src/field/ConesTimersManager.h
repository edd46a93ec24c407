#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "config/ConesLineOfAwards.h"
#include "field/Field.h"
#include "field/Worker.h"
#include "meta/cones/NewLineData.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReadOnlyReactiveProperty.h"
#include "platform/reactive/Unit.h"

namespace tobrins::common {
class SimpleTimer;
}

namespace tobrins::field {

class EntityStateChanged;

// When tobrins drop cones: one countdown per tobrin on the field, counting only while the tobrin
// mines and a cones line runs, of a length drawn anew between the line's bounds for every drop.
// A merge refills it, a new line redraws every length, the seconds a catch-up credits during a
// rewarded ad count too, and a completed level throws all countdowns away. Counts are not saved.
class ConesTimersManager {
public:
    using WorkerPtr = std::shared_ptr<Worker>;
    // A tobrin and the whole seconds a catch-up credited it while a rewarded ad ran.
    using AdCatchUp = std::pair<WorkerPtr, std::int64_t>;

    // What the mining service announces of its tobrins.
    struct MiningStreams {
        platform::reactive::Observable<WorkerPtr> WorkerAssigned;
        platform::reactive::Observable<WorkerPtr> WorkerRemovedFromEntity;
        platform::reactive::Observable<AdCatchUp> AfterAdShowedCalculating;
    };

    struct LineServices {
        // The config of the running line; none without one.
        std::function<const config::ConesLineOfAwards*()> ActiveLine;
        platform::reactive::Observable<meta::cones::NewLineData> LineActivated;
        // Drops the cones of one countdown of the given seconds; may refuse, may throw.
        std::function<void(const WorkerPtr&, std::int32_t)> TrySpawnCone;
        // A whole number from min to max, both included; a uniform draw of its own when empty.
        std::function<std::int32_t(std::int32_t, std::int32_t)> DrawInterval;
    };

    ConesTimersManager(Field& field, platform::reactive::ReadOnlyReactiveProperty<bool> isLevelLoaded,
                       platform::reactive::Observable<std::int32_t> levelCompleted,
                       EntityStateChanged& entityStateChanged, MiningStreams mining,
                       platform::reactive::Observable<platform::reactive::Unit> secondTicks,
                       LineServices line);
    ~ConesTimersManager();
    ConesTimersManager(const ConesTimersManager&) = delete;
    ConesTimersManager& operator=(const ConesTimersManager&) = delete;

    void Initialize();
    void Dispose();

    bool HasActiveLine() const;
    // The tobrin's countdown; none until it has started mining since the level loaded.
    const common::SimpleTimer* TimerOf(const Worker& worker) const;

    void OnWorkerAdded(const WorkerPtr& worker);
    void OnWorkerRemoved(const WorkerPtr& worker);
    void OnStartWorking(const WorkerPtr& worker);
    void OnEndWorking(const WorkerPtr& worker);
    void OnWorkerMerged(const WorkerPtr& worker);
    void OnLineActivated();
    void OnTimerCompleted(const WorkerPtr& worker);
    void AfterAdShowedCalculating(const WorkerPtr& worker, std::int64_t timeForOneEntity);
    void OnLevelCompleted();

private:
    struct Countdown {
        WorkerPtr Worker;
        std::unique_ptr<common::SimpleTimer> Timer;
        platform::reactive::Disposable Completion;
    };

    Countdown* Find(const Worker& worker);
    const Countdown* Find(const Worker& worker) const;
    bool TryGetInterval(std::int64_t& interval) const;
    // One drop, then the next countdown; false when no line runs to restart it.
    bool CompleteAndRestart(const WorkerPtr& worker);

    Field& field_;
    platform::reactive::ReadOnlyReactiveProperty<bool> isLevelLoaded_;
    platform::reactive::Observable<std::int32_t> levelCompleted_;
    EntityStateChanged& entityStateChanged_;
    MiningStreams mining_;
    platform::reactive::Observable<platform::reactive::Unit> secondTicks_;
    LineServices line_;
    // In the order the tobrins got them, so that draws follow a fixed order.
    std::vector<Countdown> workersTimers_;
    mutable std::mt19937 random_{std::random_device{}()};
    mutable bool badBoundsLogged_ = false;
    bool disposed_ = false;
    platform::reactive::CompositeDisposable serviceSubscriptionDisposable_;
};

}  // namespace tobrins::field
