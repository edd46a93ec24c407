/*
 * Opens the daily tasks by re-testing a lock made of a start time and a player level. While
 * locked, Subscribe watches level starts and, if the start time is still ahead, a one-second
 * ticker. Both paths end in TryUnlock, which checks the lock again, drops the watches and emits
 * once.
 */
#include "meta/dailytasks/DailyTasksUnlockService.h"

#include <utility>

#include "common/ServerTime.h"
#include "config/ParametersConfig.h"
#include "platform/task/Waits.h"

namespace tobrins::meta::dailytasks {

DailyTasksUnlockService::DailyTasksUnlockService(Dependencies dependencies)
    : deps_(std::move(dependencies)) {}

DailyTasksUnlockService::~DailyTasksUnlockService() = default;

bool DailyTasksUnlockService::IsTimeValid() const {
    return common::ServerTime::CurrentLocal() >= deps_.parameters().DailyTasksStartTimeLocal.Time();
}

bool DailyTasksUnlockService::IsMechanicsLocked() const {
    if (!IsTimeValid()) {
        return true;
    }
    // The 0-based level becomes a 1-based number, in 64 bits so the addition cannot overflow:
    // level 4 gives 5, which passes an unlock level of 5. Without a playerLevel callback the
    // number is 1.
    const std::int64_t levelNumber = std::int64_t{deps_.playerLevel ? deps_.playerLevel() : 0} + 1;
    return levelNumber < deps_.parameters().DailyTasksUnlockLevel;
}

void DailyTasksUnlockService::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    (void)disposable;
    if (!IsMechanicsLocked()) {
        return;
    }
    watches_.Add(deps_.levelStarted.Subscribe([this](std::int32_t) { OnLevelStarted(); }));
    const std::int64_t startLocal = deps_.parameters().DailyTasksStartTimeLocal.Time();
    const std::int64_t nowLocal = common::ServerTime::CurrentLocal();
    // With a local start of 1000, local now 900 and UTC now 500, the unlock falls at UTC 600.
    if (startLocal - nowLocal >= 0) {
        // The local start in UTC with the zone's offset of now.
        unlockTimeUtc_ = startLocal + common::ServerTime::CurrentUtc() - nowLocal;
        unlockTimer_ = deps_.secondPassed.Subscribe([this] {
            if (common::ServerTime::CurrentUtc() >= unlockTimeUtc_) {
                OnUnlockTimer();
            }
        });
        watches_.Add(unlockTimer_);
    }
}

void DailyTasksUnlockService::Unsubscribe() {
    StopWatching();
}

void DailyTasksUnlockService::OnLevelStarted() {
    // A level start during a running wait is ignored, since assigning a new task would replace
    // that wait.
    if (!portalWait_.IsCompleted()) {
        return;
    }
    portalWait_ = TryUnlockAfterPortal();
}

platform::task::Task<> DailyTasksUnlockService::TryUnlockAfterPortal() {
    co_await platform::task::WaitUntil(
        [this] { return !deps_.isPortalActivationActive || !deps_.isPortalActivationActive(); });
    TryUnlock();
}

void DailyTasksUnlockService::OnUnlockTimer() {
    // The timer fires once.
    watches_.Remove(unlockTimer_);
    unlockTimer_ = {};
    // If the level is still too low, nothing fires and the level-start watch stays to try again.
    TryUnlock();
}

void DailyTasksUnlockService::TryUnlock() {
    if (hasFired_ || IsMechanicsLocked()) {
        return;
    }
    // Set before the emission, so a subscriber that leads back here cannot fire it twice.
    // Unsubscribe does not reset it.
    hasFired_ = true;
    watches_.Clear();
    unlocked_.OnNext(Unit{});
}

void DailyTasksUnlockService::StopWatching() {
    watches_.Clear();
    unlockTimer_ = {};
    // Dropping the wait ends it where it stands.
    portalWait_ = {};
}

}  // namespace tobrins::meta::dailytasks
