/*
 * Listens to two streams of save notices and sends an analytics event for those that arrive during
 * a reload. Both subscriptions lead to TrySendEventIfNecessary, which asks isReloading_ afresh for
 * each notice.
 */
#include "startup/PlayerProgressIssueDebuggingService.h"

#include <utility>

namespace tobrins::startup {

void PlayerProgressIssueDebuggingService::Initialize(
    analytics::TobrinsInitializeAnalyticsController& analyticsController,
    const platform::reactive::Observable<std::string>& levelSaveTrigger, std::function<bool()> isReloading) {
    // Kept as a plain pointer, so the controller must outlive this use. Both members are set
    // before subscribing, so the first notice already finds them.
    analyticsController_ = &analyticsController;
    isReloading_ = std::move(isReloading);
    levelSaveSubscription_.Set(levelSaveTrigger.Subscribe(
        [this](const std::string& stackTrace) { TrySendEventIfNecessary("UserDataSaver", stackTrace); }));
}

void PlayerProgressIssueDebuggingService::SetLateDependencies(
    const platform::reactive::Observable<std::string>& forceSaveAllTrigger) {
    forceSaveSubscription_.Set(forceSaveAllTrigger.Subscribe(
        [this](const std::string& caller) { TrySendEventIfNecessary("PruvoSaveUserDataService", caller); }));
}

void PlayerProgressIssueDebuggingService::TrySendEventIfNecessary(const std::string& source,
                                                                  const std::string& stackTrace) {
    // The forced-save stream may be connected before Initialize; its notices are dropped until
    // then.
    if (analyticsController_ == nullptr || !isReloading_ || !isReloading_()) {
        return;
    }
    analytics::AnalyticsEventInfo eventInfo(kEventName);
    // The first value names the saving side, the second holds the stack trace or the calling
    // method.
    eventInfo.Parameters.insert_or_assign("str_value", platform::json::Value(source));
    eventInfo.Parameters.insert_or_assign("str_value2", platform::json::Value(stackTrace));
    analyticsController_->SendEvent(eventInfo);
}

}  // namespace tobrins::startup
