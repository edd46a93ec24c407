#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <typeindex>

#include "analytics/AnalyticsEventBase.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "server/AuthData.h"
#include "server/AuthorizationChooseData.h"
#include "server/AuthorizationCompareData.h"
#include "server/AuthorizationEventData.h"
#include "userdata/AuthorizationType.h"

namespace tobrins::analytics::events {

// The account's streams the authorization group reports.
struct AuthorizationEventsSources {
    using Signal = platform::reactive::Observable<platform::reactive::Unit>;

    platform::reactive::Observable<server::AuthorizationEventData> AuthorizationSuccess;
    platform::reactive::Observable<server::AuthorizationEventData> LogOutSuccess;
    platform::reactive::Observable<server::AuthorizationCompareData> ShowChoosePopup;
    platform::reactive::Observable<server::AuthorizationChooseData> ShowChoosePopupResult;
    platform::reactive::Observable<userdata::AuthorizationType> LoginStart;
    platform::reactive::Observable<server::AuthData> AuthResultOnStart;
    platform::reactive::Observable<server::AuthData> AuthResultInBackground;
    platform::reactive::Observable<server::AuthData> GoogleAutoLogin;
    Signal TakeRemoteProgress;
    Signal TokenExpired;
    Signal TokenUpdated;
    Signal MultiSessionException;
    Signal GameIsOutdated;
    Signal RemoveRequestSuccess;
    Signal RemoveCancelRequestSuccess;
    // The seconds left until the scheduled deletion, as the player starts cancelling it.
    platform::reactive::Observable<std::int64_t> RemoveCancelRequestStart;
    Signal ProfileSaved;
    platform::reactive::Observable<std::string> DeepLinkCodeLinked;
    // This device's unique id.
    std::function<std::string()> DeviceId;
};

// The account for the whole run: sign-ins and their results, log-outs, the choice between the
// device's and the server's progress, token and session troubles, profile saves, the deletion of the
// progress and its cancellation, and traffic codes bound to the account. Every event to every back
// end.
class AuthorizationEvents final : public AnalyticsEventBase {
public:
    static constexpr double DeletionCancelDelaySeconds = 2.0;

    AuthorizationEvents(IAnalytics& analytics, AuthorizationEventsSources sources);
    // A delayed event still to come is dropped with the group.
    ~AuthorizationEvents() override;

    // The nested "json" parameter of "choose_progress".
    static platform::json::Value ChooseProgressJson(const server::AuthorizationCompareData& data,
                                                    const std::string& deviceId);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void SendNamed(const std::string& name);
    void SendLoginResult(const std::string& eventName, const server::AuthData& data);
    platform::task::Task<> CancelDeleteProgress();

    AuthorizationEventsSources sources_;
    platform::task::CancellationTokenSource lifetime_;
};

// What the scene's account popups report: opening the sign-in popup ("save_progress") and the
// popup that offers to cancel a pending deletion ("account_deletion_active", with the seconds left).
struct AuthorizationEventsFromUISources {
    platform::reactive::Observable<std::type_index> PopupShown;
    std::type_index SignInPopup = typeid(void);
    std::type_index CancelRemoveProgressPopup = typeid(void);
    // The scheduled deletion (Unix seconds) and the game clock.
    std::function<std::int64_t()> DeleteTime;
    std::function<std::int64_t()> ServerUtc;
};

class AuthorizationEventsFromUI final : public AnalyticsEventBase {
public:
    AuthorizationEventsFromUI(IAnalytics& analytics, AuthorizationEventsFromUISources sources);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void OnPopupShown(std::type_index popup);

    AuthorizationEventsFromUISources sources_;
};

}  // namespace tobrins::analytics::events
