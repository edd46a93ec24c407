/*
 * Turns application returns into "custom_login" reports through one flag, canSend_. Game-caused
 * trips out of the application clear the flag, and the next report attempt sets it again instead
 * of sending. Initialize subscribes first and then makes the process's first attempt, while
 * Dispose drops the subscriptions.
 */
#include "analytics/events/ApplicationOpenCheckService.h"

#include <utility>

#include "analytics/AnalyticsEventInfo.h"
#include "common/AnalyticsName.h"

namespace tobrins::analytics::events {

ApplicationOpenCheckService::ApplicationOpenCheckService(IAnalytics& controller,
                                                         ApplicationOpenCheckSources sources)
    : controller_(controller), sources_(std::move(sources)) {}

ApplicationOpenCheckService::~ApplicationOpenCheckService() {
    Dispose();
}

// Shared by all instances in the process, so a service built again later does not repeat the
// opening report; only returns from the background reach it then.
bool& ApplicationOpenCheckService::IsFirstInit() {
    static bool first = true;
    return first;
}

void ApplicationOpenCheckService::Initialize() {
    disposable_.Add(
        sources_.BeforeAdShowed.Subscribe([this](const platform::reactive::Unit&) { Suppress(); }));
    disposable_.Add(
        sources_.PurchaseAttempted.Subscribe([this](const platform::reactive::Unit&) { Suppress(); }));
    // The pause event is optional, and the token check keeps a second handler from being added. A
    // given event must outlive this service, because Dispose calls Remove on it.
    if (sources_.ApplicationPause != nullptr && pauseToken_ == platform::reactive::Event<bool>::kNoToken) {
        pauseToken_ = sources_.ApplicationPause->Add([this](bool isPause) { OnPause(isPause); });
    }
    disposable_.Add(sources_.LoginStarted.Subscribe([this](const platform::reactive::Unit&) { Suppress(); }));
    disposable_.Add(sources_.RateUsActions.Subscribe([this](std::int32_t action) {
        // An answer (dislike, like) may take the player to the store; showing or closing does not.
        if (action == 2 || action == 3) {
            Suppress();
        }
    }));
    disposable_.Add(sources_.NotificationPermissionShowed.Subscribe(
        [this](const platform::reactive::Unit&) { Suppress(); }));
    if (IsFirstInit()) {
        IsFirstInit() = false;
        SendLoginAnalyticsMessage();
    }
}

void ApplicationOpenCheckService::Dispose() {
    disposable_.Clear();
    if (sources_.ApplicationPause != nullptr && pauseToken_ != platform::reactive::Event<bool>::kNoToken) {
        sources_.ApplicationPause->Remove(pauseToken_);
    }
    // Lets Dispose run again from the destructor harmlessly and a later Initialize subscribe anew.
    pauseToken_ = platform::reactive::Event<bool>::kNoToken;
}

void ApplicationOpenCheckService::OnPause(bool isPause) {
    if (!isPause) {
        SendLoginAnalyticsMessage();
    }
}

void ApplicationOpenCheckService::SendLoginAnalyticsMessage() {
    // Suppressions do not add up: an ad followed by a purchase before one return skips that return
    // only, and the next one is reported.
    if (!canSend_) {
        canSend_ = true;
        return;
    }
    AnalyticsEventInfo info("custom_login", AnalyticsEventInfo::Targets({common::AnalyticsName::AppsFlyer,
                                                                         common::AnalyticsName::Ostrel}));
    controller_.SendEvent(info);
}

}  // namespace tobrins::analytics::events
