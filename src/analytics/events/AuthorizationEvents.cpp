/*
 * Reports account activity from two groups, one fed by the account's streams and one by popup
 * openings. In each group Subscribe ties the source streams to handlers run through Guard, and a
 * handler builds an event, fills its parameters and passes it to Send. Streams without a payload
 * share one helper and login results share another, while the rest have their own handlers because
 * their parameters differ. Cancelling a deletion is the one path that outlasts its handler: it
 * waits before its last event, under a token owned by the group.
 */
#include "analytics/events/AuthorizationEvents.h"

#include <utility>

#include "analytics/AnalyticsEventInfo.h"
#include "platform/task/Waits.h"
#include "server/AuthorizationTypeExtensions.h"

namespace tobrins::analytics::events {

AuthorizationEvents::AuthorizationEvents(IAnalytics& analytics, AuthorizationEventsSources sources)
    : AnalyticsEventBase(analytics, "AuthorizationEvents"), sources_(std::move(sources)) {}

// CancelDeleteProgress resumes on this object after its delay, so the wait has to be cancelled
// before the members are gone. The cancellation is final for the group, as lifetime_ is not
// renewed anywhere.
AuthorizationEvents::~AuthorizationEvents() {
    lifetime_.Cancel();
}

void AuthorizationEvents::SendNamed(const std::string& name) {
    AnalyticsEventInfo info(name, AnalyticsEventInfo::AllAnalytics());
    Send(info);
}

// The three login streams share this parameter set, so a field added here appears in the start,
// background and automatic Google results alike.
void AuthorizationEvents::SendLoginResult(const std::string& eventName, const server::AuthData& data) {
    AnalyticsEventInfo info(eventName, AnalyticsEventInfo::AllAnalytics());
    auto& parameters = info.Parameters;
    parameters.insert_or_assign("game_start_type", data.GameStartType);
    parameters.insert_or_assign("auth_type", data.AuthType);
    parameters.insert_or_assign("uid", data.UID);
    parameters.insert_or_assign("session_id", data.SessionId);
    parameters.insert_or_assign("profile_version", data.ProfileVersion);
    parameters.insert_or_assign("exception_message", data.ExceptionMessage);
    Send(info);
}

// Puts both sides of the choice next to each other so they can be compared in one event. With a
// device level of 12 and a server level of 30, "Current" carries level 12 and "Alternative" level
// 30. The account id is keyed "uid" on the current side but "uid_target" on the other, so a reader
// of the JSON cannot treat the two objects as the same shape.
platform::json::Value AuthorizationEvents::ChooseProgressJson(const server::AuthorizationCompareData& data,
                                                              const std::string& deviceId) {
    using Object = platform::json::Value::Object;
    Object current;
    current.emplace_back("device_id", deviceId);
    current.emplace_back("level", data.CompareResult.Level.Current);
    current.emplace_back("magic_level", data.CompareResult.MagicLevel.Current);
    current.emplace_back("uid", data.ServerIdBefore);
    Object alternative;
    alternative.emplace_back("device_id", data.RemoteDeviceId);
    alternative.emplace_back("level", data.CompareResult.Level.Remote);
    alternative.emplace_back("magic_level", data.CompareResult.MagicLevel.Remote);
    alternative.emplace_back("uid_target", data.ServerIdAfter);
    Object json;
    json.emplace_back("Current", platform::json::Value(std::move(current)));
    json.emplace_back("Alternative", platform::json::Value(std::move(alternative)));
    return platform::json::Value(std::move(json));
}

// The first two events go out before the wait and the third after it. Each request runs its own
// wait: two requests one second apart send their last events at about seconds 2 and 3, counted
// from the first request.
platform::task::Task<> AuthorizationEvents::CancelDeleteProgress() {
    SendNamed("cancel_delete_progress");
    SendNamed("account_deletion_cancel");
    // The wait uses the group's own token rather than the subscriptions' disposable, so clearing
    // the subscriptions leaves it running.
    co_await platform::task::Delay(DeletionCancelDelaySeconds, lifetime_.Token());
    SendNamed("successful_deletion_cancel");
}

void AuthorizationEvents::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    // The helper uses the disposable only while Subscribe runs, but the stored handler keeps both
    // name pointers. They must therefore outlive the subscription, as string literals do. The
    // first name labels the handler for Guard and the second is the event sent; the two may
    // differ, as with "OnDeleteProgressRequest" and "delete_progress".
    const auto signal = [this, &disposable](const AuthorizationEventsSources::Signal& stream,
                                            const char* handler, const char* eventName) {
        disposable.Add(stream.Subscribe([this, handler, eventName](const platform::reactive::Unit&) {
            Guard(handler, [&] { SendNamed(eventName); });
        }));
    };
    // Same pattern as the helper above, for streams that carry a login result; the same lifetime
    // rule holds for the names.
    const auto loginResult = [this, &disposable](
                                 const platform::reactive::Observable<server::AuthData>& stream,
                                 const char* handler, const char* eventName) {
        disposable.Add(stream.Subscribe([this, handler, eventName](const server::AuthData& data) {
            Guard(handler, [&] { SendLoginResult(eventName, data); });
        }));
    };

    disposable.Add(
        sources_.AuthorizationSuccess.Subscribe([this](const server::AuthorizationEventData& data) {
            Guard("OnSocialPlatformAuthorization", [&] {
                AnalyticsEventInfo info("save_success", AnalyticsEventInfo::AllAnalytics());
                info.Parameters.insert_or_assign(
                    "type", server::AuthorizationTypeExtensions::ToAnalyticsId(data.Type));
                info.Parameters.insert_or_assign("external_id", data.SocialId);
                Send(info);
            });
        }));
    disposable.Add(sources_.LogOutSuccess.Subscribe([this](const server::AuthorizationEventData& data) {
        Guard("OnLogOut", [&] {
            AnalyticsEventInfo info("logout", AnalyticsEventInfo::AllAnalytics());
            info.Parameters.insert_or_assign("type",
                                             server::AuthorizationTypeExtensions::ToAnalyticsId(data.Type));
            info.Parameters.insert_or_assign("external_id", data.SocialId);
            // A log-out also names the server account, which the "save_success" event does not
            // carry.
            info.Parameters.insert_or_assign("uid_target", data.ServerId);
            Send(info);
        });
    }));
    disposable.Add(sources_.ShowChoosePopup.Subscribe([this](const server::AuthorizationCompareData& data) {
        Guard("OnChooseProgressPopup", [&] {
            AnalyticsEventInfo info("choose_progress", AnalyticsEventInfo::AllAnalytics());
            // DeviceId is optional: without it "device_id" on the current side is an empty string,
            // and the event is still sent.
            info.Parameters.insert_or_assign(
                "json", ChooseProgressJson(data, sources_.DeviceId ? sources_.DeviceId() : std::string()));
            Send(info);
        });
    }));
    disposable.Add(
        sources_.ShowChoosePopupResult.Subscribe([this](const server::AuthorizationChooseData& data) {
            Guard("OnShowChoosePopupResult", [&] {
                // One stream yields two event names: KeepCurrent true gives "keep_progress" and
                // false gives "change_progress", with the same parameters either way.
                AnalyticsEventInfo info(data.KeepCurrent ? "keep_progress" : "change_progress",
                                        AnalyticsEventInfo::AllAnalytics());
                info.Parameters.insert_or_assign("external_id", data.SocialId);
                info.Parameters.insert_or_assign("uid_target", data.ServerId);
                Send(info);
            });
        }));
    disposable.Add(sources_.LoginStart.Subscribe([this](userdata::AuthorizationType type) {
        Guard("OnLoginStart", [&] {
            AnalyticsEventInfo info("save_authorization", AnalyticsEventInfo::AllAnalytics());
            info.Parameters.insert_or_assign("type",
                                             server::AuthorizationTypeExtensions::ToAnalyticsId(type));
            Send(info);
        });
    }));
    loginResult(sources_.AuthResultOnStart, "AuthResultOnStart", "auth_result_on_start");
    loginResult(sources_.AuthResultInBackground, "AuthResultInBackground", "auth_result_in_background");
    loginResult(sources_.GoogleAutoLogin, "GoogleAutoLogin", "google_auto_login");
    signal(sources_.TakeRemoteProgress, "TakeRemoteProgress", "take_remote_progress");
    signal(sources_.TokenExpired, "TokenExpired", "token_expired");
    signal(sources_.TokenUpdated, "TokenUpdated", "token_updated");
    signal(sources_.MultiSessionException, "MultiSessionException", "multi_session_exception");
    signal(sources_.GameIsOutdated, "GameIsOutdated", "game_is_outdated");
    signal(sources_.RemoveRequestSuccess, "OnDeleteProgressRequest", "delete_progress");
    disposable.Add(sources_.RemoveCancelRequestSuccess.Subscribe([this](const platform::reactive::Unit&) {
        // Not ended by Dispose nor by a scene change: only the group's end drops the last event.
        Guard("OnCancelDeleteProgressRequest", [this] { CancelDeleteProgress().Forget(); });
    }));
    disposable.Add(sources_.RemoveCancelRequestStart.Subscribe([this](std::int64_t secondsLeft) {
        Guard("OnCancelRemoveProgressStart", [&] {
            AnalyticsEventInfo info("restore_progress", AnalyticsEventInfo::AllAnalytics());
            // The stream already delivers the remaining seconds, so nothing is computed here,
            // unlike the "duration" of "account_deletion_active".
            info.Parameters.insert_or_assign("duration", secondsLeft);
            Send(info);
        });
    }));
    signal(sources_.ProfileSaved, "OnServerSaveRequest", "save_request_send");
    disposable.Add(sources_.DeepLinkCodeLinked.Subscribe([this](const std::string& code) {
        Guard("DeepLinkCodeLinked", [&] {
            AnalyticsEventInfo info("deep_link_code_linked", AnalyticsEventInfo::AllAnalytics());
            info.Parameters.insert_or_assign("code", code);
            Send(info);
        });
    }));
}

AuthorizationEventsFromUI::AuthorizationEventsFromUI(IAnalytics& analytics,
                                                     AuthorizationEventsFromUISources sources)
    : AnalyticsEventBase(analytics, "AuthorizationEventsFromUI"), sources_(std::move(sources)) {}

void AuthorizationEventsFromUI::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    // The stream announces popups by type, whatever they are; OnPopupShown filters out those that
    // matter here.
    disposable.Add(sources_.PopupShown.Subscribe(
        [this](const std::type_index& popup) { Guard("OnPopupShown", [&] { OnPopupShown(popup); }); }));
}

// Popups matching neither configured type are ignored. A type left at its default, typeid(void),
// matches no popup class, which leaves that report switched off. The checks are independent, so if
// both types were set to the same popup, both events would be sent.
void AuthorizationEventsFromUI::OnPopupShown(std::type_index popup) {
    if (popup == sources_.SignInPopup) {
        AnalyticsEventInfo info("save_progress", AnalyticsEventInfo::AllAnalytics());
        Send(info);
    }
    if (popup == sources_.CancelRemoveProgressPopup) {
        AnalyticsEventInfo info("account_deletion_active", AnalyticsEventInfo::AllAnalytics());
        // Seconds left, read at the moment the popup opens: a deletion at 1000600 with the clock
        // at 1000000 gives 600. Both functions must be set once this popup's type is configured,
        // since calling an empty std::function throws. The result is not clamped, so a deletion
        // time already passed gives a negative duration.
        info.Parameters.insert_or_assign("duration", sources_.DeleteTime() - sources_.ServerUtc());
        Send(info);
    }
}

}  // namespace tobrins::analytics::events
