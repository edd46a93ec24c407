#pragma once

#include <cstdint>
#include <functional>

#include "common/Subscriber.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"

namespace tobrins::config {
struct ParametersConfig;
}

namespace tobrins::meta::dailytasks {

// Whether the daily tasks are open: from the configured local start time on, and from the
// configured player level on. Announces the moment they open, once, in the scene where that
// happens; a scene that starts with them open announces nothing.
class DailyTasksUnlockService : public common::Subscriber {
public:
    using Unit = platform::reactive::Unit;

    struct Dependencies {
        // The current mode's parameters (start time, unlock level), asked at every use.
        std::function<const config::ParametersConfig&()> parameters;
        // The player's 0-based main-game level: the mode's own level in the main game, the
        // main-game level the event keeps in a live event.
        std::function<std::int32_t()> playerLevel;
        // Each level start.
        platform::reactive::Observable<std::int32_t> levelStarted;
        // True while the portal's activation sequence runs; a level start waits for its end.
        std::function<bool()> isPortalActivationActive;
        // The game's one-second ticker, for the start time still ahead.
        platform::reactive::Observable<Unit> secondPassed;
    };

    explicit DailyTasksUnlockService(Dependencies dependencies);
    ~DailyTasksUnlockService() override;

    // The local clock has reached the configured start time.
    bool IsTimeValid() const;
    // Before the start time, or below the unlock level.
    bool IsMechanicsLocked() const;
    // Fires once, when the feature opens.
    platform::reactive::Observable<Unit> Unlocked() const { return unlocked_; }

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;
    void Unsubscribe() override;

private:
    void OnLevelStarted();
    platform::task::Task<> TryUnlockAfterPortal();
    void OnUnlockTimer();
    void TryUnlock();
    void StopWatching();

    Dependencies deps_;
    platform::reactive::Subject<Unit> unlocked_;
    // The level starts and the start-time timer, dropped once the feature opens.
    platform::reactive::CompositeDisposable watches_;
    platform::reactive::Disposable unlockTimer_;
    std::int64_t unlockTimeUtc_ = 0;
    bool hasFired_ = false;
    // The wait for the portal's sequence to end after a level start.
    platform::task::Task<> portalWait_;
};

}  // namespace tobrins::meta::dailytasks
