#pragma once

#include <cstdint>
#include <functional>

#include "analytics/IAnalytics.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Event.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::analytics::events {

// What the opening check listens to: the application's pauses and what the game itself sends the
// player out of the application for.
struct ApplicationOpenCheckSources {
    // The application went to the background (true) or came back (false).
    platform::reactive::Event<bool>* ApplicationPause = nullptr;
    platform::reactive::Observable<platform::reactive::Unit> BeforeAdShowed;
    platform::reactive::Observable<platform::reactive::Unit> PurchaseAttempted;
    platform::reactive::Observable<platform::reactive::Unit> LoginStarted;
    // The rate-us popup's steps, by their numbers: shown 0, closed 1, dislike 2, like 3.
    platform::reactive::Observable<std::int32_t> RateUsActions;
    platform::reactive::Observable<platform::reactive::Unit> NotificationPermissionShowed;
};

// "custom_login" each time the player opens the game: at the first game scene of the run and at
// every return from the background, except a return from a trip the game caused itself (a rewarded
// ad, a purchase, the rate-us answer, a sign-in, the notification-permission dialog).
class ApplicationOpenCheckService final {
public:
    // The controller's front, which adds the common fields.
    ApplicationOpenCheckService(IAnalytics& controller, ApplicationOpenCheckSources sources);
    ~ApplicationOpenCheckService();
    ApplicationOpenCheckService(const ApplicationOpenCheckService&) = delete;
    ApplicationOpenCheckService& operator=(const ApplicationOpenCheckService&) = delete;

    void Initialize();
    void Dispose();

    // Reports, or takes a pending suppression.
    void SendLoginAnalyticsMessage();
    // Whether the next return is the game's own doing.
    bool CanSend() const { return canSend_; }

    // A test starts a new "process".
    static void ResetForTests() { IsFirstInit() = true; }

private:
    static bool& IsFirstInit();
    void Suppress() { canSend_ = false; }
    void OnPause(bool isPause);

    IAnalytics& controller_;
    ApplicationOpenCheckSources sources_;
    platform::reactive::CompositeDisposable disposable_;
    platform::reactive::Event<bool>::Token pauseToken_ = platform::reactive::Event<bool>::kNoToken;
    bool canSend_ = true;
};

}  // namespace tobrins::analytics::events
