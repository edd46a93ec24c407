#pragma once

#include <functional>
#include <string>

#include "analytics/TobrinsInitializeAnalyticsController.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/SerialDisposable.h"

namespace tobrins::startup {

// Reports every save of the level file, and every forced save of all records, that happens while
// a reload runs: such a save may write one mode's level over another's.
class PlayerProgressIssueDebuggingService {
public:
    static constexpr const char* kEventName = "save_level_file";

    PlayerProgressIssueDebuggingService() = default;
    PlayerProgressIssueDebuggingService(const PlayerProgressIssueDebuggingService&) = delete;
    PlayerProgressIssueDebuggingService& operator=(const PlayerProgressIssueDebuggingService&) = delete;

    // levelSaveTrigger: the saver's stream of stack traces, one each time it replaces a level file.
    // isReloading: whether the reload service runs a reload now.
    void Initialize(analytics::TobrinsInitializeAnalyticsController& analyticsController,
                    const platform::reactive::Observable<std::string>& levelSaveTrigger,
                    std::function<bool()> isReloading);

    // At every scene start: the scene's save service announces, before a forced save of all records,
    // which method asked for it. Replaces the previous scene's subscription.
    void SetLateDependencies(const platform::reactive::Observable<std::string>& forceSaveAllTrigger);

    void TrySendEventIfNecessary(const std::string& source, const std::string& stackTrace);

private:
    analytics::TobrinsInitializeAnalyticsController* analyticsController_ = nullptr;
    std::function<bool()> isReloading_;
    platform::reactive::SerialDisposable levelSaveSubscription_;
    platform::reactive::SerialDisposable forceSaveSubscription_;
};

}  // namespace tobrins::startup
