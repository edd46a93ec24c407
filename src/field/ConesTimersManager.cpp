/*
 * Runs one countdown per tobrin and, when it completes, has line_ drop cones and starts the next
 * one. The streams subscribed in Initialize drive it: workers added, removed, merged, starting or
 * ending work, plus new lines, ad catch-ups and completed levels. The handlers share
 * workersTimers_, which is searched by worker address. An ordinary completion and an ad catch-up
 * both go through CompleteAndRestart, and new lengths come from TryGetInterval. Nothing arrives
 * before Initialize, and Dispose ends both the countdowns and the subscriptions.
 */
#include "field/ConesTimersManager.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <typeinfo>

#include "common/ExceptionExtensions.h"
#include "common/SimpleTimer.h"
#include "field/EntityStateChanged.h"
#include "platform/log/Logger.h"

namespace tobrins::field {

// Only stores what it is given. The field and entityStateChanged are kept by reference, so both
// must outlive the manager.
ConesTimersManager::ConesTimersManager(Field& field,
                                       platform::reactive::ReadOnlyReactiveProperty<bool> isLevelLoaded,
                                       platform::reactive::Observable<std::int32_t> levelCompleted,
                                       EntityStateChanged& entityStateChanged, MiningStreams mining,
                                       platform::reactive::Observable<platform::reactive::Unit> secondTicks,
                                       LineServices line)
    : field_(field),
      isLevelLoaded_(std::move(isLevelLoaded)),
      levelCompleted_(std::move(levelCompleted)),
      entityStateChanged_(entityStateChanged),
      mining_(std::move(mining)),
      secondTicks_(std::move(secondTicks)),
      line_(std::move(line)) {}

ConesTimersManager::~ConesTimersManager() {
    // An explicit Dispose beforehand makes this a no-op, so the countdowns are not cleared and
    // logged a second time.
    if (!disposed_) {
        Dispose();
    }
}

// Call it once: a second call would subscribe every handler again. The lambdas capture this, so
// they may live only until Dispose.
void ConesTimersManager::Initialize() {
    auto& subscriptions = serviceSubscriptionDisposable_;
    // Tobrins put on the field while a level loads get their countdowns when they start mining.
    subscriptions.Add(field_.EntityAddStream().Subscribe([this](const std::shared_ptr<Entity>& entity) {
        if (entity == nullptr || !isLevelLoaded_.Value()) {
            return;
        }
        const Entity& added = *entity;
        // An exact class match: a class derived from Worker gets no countdown here, though
        // OnStartWorking would still create one for it.
        if (typeid(added) == typeid(Worker)) {
            OnWorkerAdded(std::static_pointer_cast<Worker>(entity));
        }
    }));
    subscriptions.Add(field_.EntityRemoveStream().Subscribe([this](const Field::Removal& removal) {
        if (auto worker = std::dynamic_pointer_cast<Worker>(removal.first)) {
            OnWorkerRemoved(worker);
        }
    }));
    subscriptions.Add(levelCompleted_.Subscribe([this](std::int32_t) { OnLevelCompleted(); }));
    subscriptions.Add(
        entityStateChanged_.WorkerMergedStream().Subscribe([this](const std::shared_ptr<Entity>& entity) {
            if (auto worker = std::dynamic_pointer_cast<Worker>(entity)) {
                OnWorkerMerged(worker);
            }
        }));
    subscriptions.Add(
        mining_.WorkerAssigned.Subscribe([this](const WorkerPtr& worker) { OnStartWorking(worker); }));
    subscriptions.Add(
        mining_.WorkerRemovedFromEntity.Subscribe([this](const WorkerPtr& worker) { OnEndWorking(worker); }));
    subscriptions.Add(mining_.AfterAdShowedCalculating.Subscribe(
        [this](const AdCatchUp& catchUp) { AfterAdShowedCalculating(catchUp.first, catchUp.second); }));
    subscriptions.Add(
        line_.LineActivated.Subscribe([this](const meta::cones::NewLineData&) { OnLineActivated(); }));
}

void ConesTimersManager::Dispose() {
    disposed_ = true;
    OnLevelCompleted();
    serviceSubscriptionDisposable_.Clear();
}

bool ConesTimersManager::HasActiveLine() const {
    // Calling an empty std::function throws, so the function is tested before its result.
    return line_.ActiveLine && line_.ActiveLine() != nullptr;
}

const common::SimpleTimer* ConesTimersManager::TimerOf(const Worker& worker) const {
    const Countdown* countdown = Find(worker);
    return countdown != nullptr ? countdown->Timer.get() : nullptr;
}

// Compares addresses, so two tobrins of equal level stay distinct. The result points into the
// vector and is invalid after a countdown is added or erased; look it up again then.
ConesTimersManager::Countdown* ConesTimersManager::Find(const Worker& worker) {
    const auto found =
        std::find_if(workersTimers_.begin(), workersTimers_.end(),
                     [&](const Countdown& countdown) { return countdown.Worker.get() == &worker; });
    return found != workersTimers_.end() ? &*found : nullptr;
}

const ConesTimersManager::Countdown* ConesTimersManager::Find(const Worker& worker) const {
    return const_cast<ConesTimersManager*>(this)->Find(worker);
}

// Draws a length for the running line. On false the interval is 0 and no line runs.
bool ConesTimersManager::TryGetInterval(std::int64_t& interval) const {
    interval = 0;
    const config::ConesLineOfAwards* line = line_.ActiveLine ? line_.ActiveLine() : nullptr;
    if (line == nullptr) {
        return false;
    }
    // Bounds written the wrong way round still give a length between them; a length below one
    // second would drop cones every second.
    std::int32_t low = std::min(line->MinTimer, line->MaxTimer);
    std::int32_t high = std::max(line->MinTimer, line->MaxTimer);
    // Bounds 0 and 20 become 1 to 20; bounds -5 and 0 become 1 to 1, as high must not fall below
    // low for the draw. The error is logged once per manager, not once per line.
    if (low < 1) {
        if (!badBoundsLogged_) {
            badBoundsLogged_ = true;
            platform::log::Logger::Error(
                "Cones> Line {} drops cones every {} to {} seconds; at least 1 is used", line->Id,
                line->MinTimer, line->MaxTimer);
        }
        low = 1;
        high = std::max(high, low);
    }
    if (line_.DrawInterval) {
        interval = line_.DrawInterval(low, high);
    } else {
        interval = std::uniform_int_distribution<std::int32_t>(low, high)(random_);
    }
    return true;
}

void ConesTimersManager::OnWorkerAdded(const WorkerPtr& worker) {
    if (worker == nullptr) {
        return;
    }
    std::int64_t interval = 0;
    // The result is ignored on purpose: without a line the timer is built with length 0, and
    // OnLineActivated gives it a real one later.
    TryGetInterval(interval);
    // Drops an earlier countdown of the same worker, which keeps the list at one entry per worker.
    OnWorkerRemoved(worker);
    Countdown countdown;
    countdown.Worker = worker;
    countdown.Timer = std::make_unique<common::SimpleTimer>(interval, secondTicks_);
    const Worker* key = worker.get();
    countdown.Completion = countdown.Timer->CompletedStream().Subscribe([this, key](std::int64_t) {
        if (Countdown* found = Find(*key)) {
            // A copy, not a reference into the list: the drop may erase this entry, and the worker
            // must stay alive until the handler is done.
            const WorkerPtr completed = found->Worker;
            OnTimerCompleted(completed);
        }
    });
    workersTimers_.push_back(std::move(countdown));
}

void ConesTimersManager::OnWorkerRemoved(const WorkerPtr& worker) {
    if (worker == nullptr) {
        return;
    }
    const auto found = std::find_if(workersTimers_.begin(), workersTimers_.end(),
                                    [&](const Countdown& countdown) { return countdown.Worker == worker; });
    if (found == workersTimers_.end()) {
        return;
    }
    // The subscription goes first, so nothing the timer sends while closing can reach
    // OnTimerCompleted.
    found->Completion.Dispose();
    found->Timer->Dispose();
    workersTimers_.erase(found);
}

void ConesTimersManager::OnStartWorking(const WorkerPtr& worker) {
    if (worker == nullptr) {
        return;
    }
    // Covers workers that were added while the level was loading, which the add stream skipped.
    if (Find(*worker) == nullptr) {
        OnWorkerAdded(worker);
    }
    if (HasActiveLine()) {
        // Searched again because OnWorkerAdded may have just appended the entry; by now it exists.
        Find(*worker)->Timer->Start();
    }
}

void ConesTimersManager::OnEndWorking(const WorkerPtr& worker) {
    if (worker == nullptr) {
        return;
    }
    if (Countdown* countdown = Find(*worker)) {
        // The entry stays in the list, so the next OnStartWorking finds the same timer.
        countdown->Timer->Stop();
    }
}

void ConesTimersManager::OnWorkerMerged(const WorkerPtr& worker) {
    if (worker == nullptr) {
        return;
    }
    Countdown* countdown = Find(*worker);
    std::int64_t interval = 0;
    // Without a running line a merged tobrin keeps the length it had.
    if (countdown == nullptr || !TryGetInterval(interval)) {
        return;
    }
    if (countdown->Timer->IsRunning()) {
        countdown->Timer->Restart(interval);
    } else {
        countdown->Timer->Reinitialize(interval);
    }
}

// Each countdown gets its own draw. ActiveLine must already return the new line when LineActivated
// fires, since the bounds are read from there.
void ConesTimersManager::OnLineActivated() {
    for (Countdown& countdown : workersTimers_) {
        std::int64_t interval = 0;
        if (TryGetInterval(interval)) {
            countdown.Timer->ResetInterval(interval, false);
        }
    }
}

void ConesTimersManager::OnTimerCompleted(const WorkerPtr& worker) {
    CompleteAndRestart(worker);
}

bool ConesTimersManager::CompleteAndRestart(const WorkerPtr& worker) {
    if (worker == nullptr || Find(*worker) == nullptr) {
        return false;
    }
    // Read before the drop, which is told the length of the countdown just finished, not of the
    // next one.
    const std::int64_t interval = Find(*worker)->Timer->Interval();
    try {
        if (line_.TrySpawnCone) {
            line_.TrySpawnCone(worker, static_cast<std::int32_t>(std::clamp<std::int64_t>(
                                           interval, 0, std::numeric_limits<std::int32_t>::max())));
        }
    } catch (...) {
        common::ExceptionExtensions::LogTobrinsException(std::current_exception(), "Failed to spawn cone.");
    }
    // The drop may have taken the tobrin off the field.
    Countdown* countdown = Find(*worker);
    std::int64_t next = 0;
    if (countdown == nullptr || !TryGetInterval(next)) {
        return false;
    }
    countdown->Timer->Restart(next);
    return true;
}

// Spends the credited seconds countdown by countdown. With length 10, 4 passed and 25 credited, 19
// remain after the first drop; a next length of 8 leaves 11, and a next length of 12 takes those
// 11 as passed time without a drop.
void ConesTimersManager::AfterAdShowedCalculating(const WorkerPtr& worker, std::int64_t timeForOneEntity) {
    if (worker == nullptr) {
        return;
    }
    std::int64_t seconds = timeForOneEntity;
    while (true) {
        Countdown* countdown = Find(*worker);
        // A length below 1 would use up no seconds, and the loop would never end.
        if (countdown == nullptr || countdown->Timer->Interval() < 1) {
            return;
        }
        // The seconds left over once this countdown would complete.
        const std::int64_t rest = seconds + countdown->Timer->Current() - countdown->Timer->Interval();
        // A rest of exactly 0 also lands here: the timer receives the seconds that fill it, and
        // this loop makes no drop itself.
        if (rest < 1) {
            countdown->Timer->AddPassedTime(seconds);
            return;
        }
        if (!CompleteAndRestart(worker)) {
            return;
        }
        seconds = rest;
    }
}

// Also called by Dispose, so the log line appears then too. The field subscriptions stay, and
// later workers get new countdowns.
void ConesTimersManager::OnLevelCompleted() {
    for (Countdown& countdown : workersTimers_) {
        countdown.Completion.Dispose();
        countdown.Timer->Dispose();
    }
    workersTimers_.clear();
    platform::log::Logger::Log("Cones> Level Completed. Clearing..");
}

}  // namespace tobrins::field
