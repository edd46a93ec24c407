/*
 * Checks how account activity becomes analytics events: sign-in, logout, the choice between two
 * saved profiles, deletion and its cancelling, and the popups of the scene. The fixture owns one
 * subject per source stream; a test emits a record and reads the event from the recording
 * analytics. Most events appear at once, while a cancelled deletion also sends one after two
 * seconds, which is why the fixture runs frames. The last tests cover the popup group, which is
 * separate from the fixture, and the value comparison and text form of the account records.
 */
#include "analytics/events/AuthorizationEvents.h"

#include <cstdint>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsEventsTestSupport.h"
#include "analytics/AnalyticsEventInfo.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Subject.h"
#include "platform/task/FrameLoopFixture.h"
#include "server/AuthorizationRecordsText.h"

namespace tobrins::analytics::events {
namespace {

using platform::reactive::Subject;
using platform::reactive::Unit;
using test_support::RecordingAnalytics;
using userdata::AuthorizationType;

// The device at level 4 and magic level 1 as server id 100, the account's copy at 12 and 3 saved by
// another device as id 200.
server::AuthorizationCompareData AuthorizationComparison() {
    server::AuthorizationCompareData compare;
    compare.CompareResult.CompareResult = server::ProfileCompareResult::TakeRemote;
    // Each pair holds this device's value first and the account copy's second; the printed form
    // labels them Current and Remote.
    compare.CompareResult.Level = {4, 12};
    compare.CompareResult.MagicLevel = {1, 3};
    compare.RemoteDeviceId = "device-there";
    compare.ServerIdBefore = 100;
    compare.ServerIdAfter = 200;
    return compare;
}

// The account's streams as subjects; frames for the delayed event.
class AuthorizationEventsTest : public platform::task::FrameLoopFixture {
protected:
    AuthorizationEventsTest() {
        AuthorizationEventsSources sources;
        sources.AuthorizationSuccess = authorizationSuccess.AsObservable();
        sources.LogOutSuccess = logOut.AsObservable();
        sources.ShowChoosePopup = choosePopup.AsObservable();
        sources.ShowChoosePopupResult = chooseResult.AsObservable();
        sources.LoginStart = loginStart.AsObservable();
        sources.AuthResultOnStart = onStart.AsObservable();
        sources.AuthResultInBackground = inBackground.AsObservable();
        sources.GoogleAutoLogin = googleAuto.AsObservable();
        sources.TakeRemoteProgress = takeRemote.AsObservable();
        sources.TokenExpired = tokenExpired.AsObservable();
        sources.TokenUpdated = tokenUpdated.AsObservable();
        sources.MultiSessionException = multiSession.AsObservable();
        sources.GameIsOutdated = outdated.AsObservable();
        sources.RemoveRequestSuccess = removeRequest.AsObservable();
        sources.RemoveCancelRequestSuccess = cancelSuccess.AsObservable();
        sources.RemoveCancelRequestStart = cancelStart.AsObservable();
        sources.ProfileSaved = profileSaved.AsObservable();
        sources.DeepLinkCodeLinked = deepLink.AsObservable();
        // The comparison record carries only the other device's id, so this one comes from a
        // function. It ends up as device_id in the Current half of the choose_progress JSON.
        sources.DeviceId = [] { return std::string("device-here"); };
        events = std::make_unique<AuthorizationEvents>(analytics, std::move(sources));
        // The group is already listening when a test body starts, so tests emit without any set-up
        // of their own.
        events->Initialize();
    }

    // Needs at least one recorded event, since back() on an empty vector is undefined. Tests that
    // use it emit first.
    const AnalyticsEventInfo& Last() const { return analytics.events.back(); }

    RecordingAnalytics analytics;
    Subject<server::AuthorizationEventData> authorizationSuccess, logOut;
    Subject<server::AuthorizationCompareData> choosePopup;
    Subject<server::AuthorizationChooseData> chooseResult;
    Subject<AuthorizationType> loginStart;
    Subject<server::AuthData> onStart, inBackground, googleAuto;
    Subject<Unit> takeRemote, tokenExpired, tokenUpdated, multiSession, outdated, removeRequest,
        cancelSuccess, profileSaved;
    Subject<std::int64_t> cancelStart;
    Subject<std::string> deepLink;
    // Declared last and therefore destroyed first, while the analytics and the subjects it is
    // connected to still exist.
    std::unique_ptr<AuthorizationEvents> events;
};

TEST_F(AuthorizationEventsTest, EveryStreamReachesItsEventToEveryBackEnd) {
    // Each row gives the expected event name, the emission that should cause it and the parameter
    // keys in the order they must appear.
    const std::vector<std::tuple<const char*, std::function<void()>, std::vector<std::string>>> rows = {
        {"take_remote_progress", [this] { takeRemote.OnNext({}); }, {}},
        {"token_expired", [this] { tokenExpired.OnNext({}); }, {}},
        {"token_updated", [this] { tokenUpdated.OnNext({}); }, {}},
        {"multi_session_exception", [this] { multiSession.OnNext({}); }, {}},
        {"game_is_outdated", [this] { outdated.OnNext({}); }, {}},
        {"delete_progress", [this] { removeRequest.OnNext({}); }, {}},
        {"save_request_send", [this] { profileSaved.OnNext({}); }, {}},
        {"restore_progress", [this] { cancelStart.OnNext(3600); }, {"duration"}},
        {"deep_link_code_linked", [this] { deepLink.OnNext("TX42"); }, {"code"}},
        {"save_success",
         [this] {
             authorizationSuccess.OnNext({AuthorizationType::Google, "g-1", 7});
         },
         {"type", "external_id"}},
        {"logout",
         [this] {
             logOut.OnNext({AuthorizationType::Facebook, "fb-1", 9});
         },
         {"type", "external_id", "uid_target"}},
        {"save_authorization", [this] { loginStart.OnNext(AuthorizationType::AppleSignIn); }, {"type"}},
        {"google_auto_login",
         [this] {
             // The record has seven fields and the event six keys: the leading flag is not sent
             // under a key of its own.
             googleAuto.OnNext({true, "Google", "Google", "5", "77", "3", ""});
         },
         {"game_start_type", "auth_type", "uid", "session_id", "profile_version", "exception_message"}},
    };
    for (const auto& [name, emit, keys] : rows) {
        SCOPED_TRACE(name);
        analytics.events.clear();
        emit();
        // Comparing the whole list catches a stream that sends a second event as well as one that
        // sends none. The assertion also ends the test before Last() could read an empty list.
        ASSERT_EQ(analytics.Names(), (std::vector<std::string>{name}));
        EXPECT_EQ(RecordingAnalytics::Keys(Last()), keys);
        EXPECT_EQ(Last().AnalyticsToSend, AnalyticsEventInfo::AllAnalytics());
    }
    // The table checks keys only, so three of the streams are emitted again for their values. The
    // indexes 0, 1 and 2 below follow this order of emission.
    analytics.events.clear();
    cancelStart.OnNext(3600);
    deepLink.OnNext("TX42");
    logOut.OnNext({AuthorizationType::Facebook, "fb-1", 9});
    EXPECT_EQ(analytics.events[0].Find("duration")->AsInt64(), 3600);
    EXPECT_EQ(analytics.events[1].Find("code")->AsString(), "TX42");
    EXPECT_EQ(analytics.events[2].Find("external_id")->AsString(), "fb-1");
    EXPECT_EQ(analytics.events[2].Find("uid_target")->AsInt64(), 9);

    // Disposing detaches the group from its streams, so the expired token below leaves the list
    // empty.
    events->Dispose();
    analytics.events.clear();
    tokenExpired.OnNext({});
    EXPECT_TRUE(analytics.events.empty());
}

// Analytics uses its own numbers for the providers: Facebook 1, Google 2, Apple 3. A provider
// outside these is not dropped; its event goes out with type -1 and a message is logged.
TEST_F(AuthorizationEventsTest, ProvidersAreNumberedForAnalyticsAndAnUnknownOneIsLogged) {
    const std::vector<std::pair<AuthorizationType, std::int64_t>> rows = {
        {AuthorizationType::Facebook, 1},
        {AuthorizationType::Google, 2},
        {AuthorizationType::AppleSignIn, 3}};
    for (const auto& [type, id] : rows) {
        loginStart.OnNext(type);
        EXPECT_EQ(Last().Find("type")->AsInt64(), id);
    }
    // Capturing starts after the known providers were emitted, so the message found below belongs
    // to the None case.
    platform::log::ScopedLogCapture log;
    loginStart.OnNext(AuthorizationType::None);
    EXPECT_EQ(Last().Find("type")->AsInt64(), -1);
    EXPECT_TRUE(log.Contains("Unexpected authorization type"));
}

// The two results arrive on separate streams and give separately named events, each with the
// values of its own record: the failure text stays with the first, and uid 4021 and profile
// version 8 belong to the second.
TEST_F(AuthorizationEventsTest, AFailedStartUpSignInAndItsLaterBackgroundSuccess) {
    onStart.OnNext({false, "Mobile", "None", "", "", "", "connection refused"});
    inBackground.OnNext({true, "Mobile", "None", "4021", "17", "8", ""});
    ASSERT_EQ(analytics.Names(),
              (std::vector<std::string>{"auth_result_on_start", "auth_result_in_background"}));
    // Find returns a pointer that is dereferenced at once, so these lines also rely on the key
    // being present; a missing key would crash the test rather than fail it.
    EXPECT_EQ(analytics.events[0].Find("uid")->AsString(), "");
    EXPECT_EQ(analytics.events[0].Find("session_id")->AsString(), "");
    EXPECT_EQ(analytics.events[0].Find("exception_message")->AsString(), "connection refused");
    EXPECT_EQ(analytics.events[1].Find("uid")->AsString(), "4021");
    EXPECT_EQ(analytics.events[1].Find("profile_version")->AsString(), "8");
    EXPECT_EQ(analytics.events[1].Find("exception_message")->AsString(), "");
}

TEST_F(AuthorizationEventsTest, TheChoiceOfProgressIsReportedWithBothSides) {
    const server::AuthorizationCompareData compare = AuthorizationComparison();
    // Both answers run on the same comparison. The flag decides only the name of the second event,
    // keep_progress for true and change_progress for false; its keys are the same either way.
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep);
        analytics.events.clear();
        choosePopup.OnNext(compare);
        chooseResult.OnNext({keep, "g-1", 200});
        ASSERT_EQ(analytics.Names(),
                  (std::vector<std::string>{"choose_progress", keep ? "keep_progress" : "change_progress"}));
        // The text comparison fixes the order of the keys too. ServerIdBefore, 100, appears as uid
        // on the Current side, while ServerIdAfter, 200, appears as uid_target on the Alternative
        // side. Levels split the same way: 4 and 1 here, 12 and 3 there.
        EXPECT_EQ(
            platform::json::Dump(*analytics.events[0].Find("json")),
            R"({"Current":{"device_id":"device-here","level":4,"magic_level":1,"uid":100},)"
            R"("Alternative":{"device_id":"device-there","level":12,"magic_level":3,"uid_target":200}})");
        EXPECT_EQ(RecordingAnalytics::Keys(analytics.events[1]),
                  (std::vector<std::string>{"external_id", "uid_target"}));
    }
}

// Two events go out in the same call and the third after a two-second wait counted in frame time,
// so the test advances the frames by hand.
TEST_F(AuthorizationEventsTest, ACancelledDeletionSendsItsLastEventTwoSecondsLater) {
    cancelSuccess.OnNext({});
    EXPECT_EQ(analytics.Names(),
              (std::vector<std::string>{"cancel_delete_progress", "account_deletion_cancel"}));
    // Nineteen frames of 0.1 come to 1.9 seconds, just short of the wait, so the count must still
    // be 2.
    for (int frame = 0; frame < 19; ++frame) {
        RunFrame(0.1);
    }
    EXPECT_EQ(analytics.events.size(), 2U);
    // The twentieth frame brings the sum to about 2.0, where rounding of 0.1 could fall on either
    // side. One more frame makes 2.1 and puts the wait clearly behind.
    RunFrame(0.1);
    RunFrame(0.1);
    EXPECT_EQ(analytics.Names().back(), "successful_deletion_cancel");
    EXPECT_EQ(analytics.events.size(), 3U);

    // Dispose does not stop the wait; the group's end drops it.
    cancelSuccess.OnNext({});
    events->Dispose();
    RunFrames(21, 0.1);
    EXPECT_EQ(analytics.events.size(), 6U);
    // A disposed group can be initialized again and hears its streams as before: the next
    // cancellation adds two events and makes 8.
    events->Initialize();
    cancelSuccess.OnNext({});
    // Destroying the group, unlike disposing it, cancels the pending event. Thirty frames are 3
    // seconds, well past the wait, and the count stays at 8.
    events.reset();
    RunFrames(30, 0.1);
    EXPECT_EQ(analytics.events.size(), 8U);
}

TEST(AuthorizationEventsFromUITest, TheAccountPopupsOfTheScene) {
    // The empty structs serve only as distinct types: the group recognises a popup by comparing
    // its type_index with the two it was configured with.
    struct SignInPopupView {};
    struct CancelRemovePopupView {};
    struct ShopPopupView {};
    RecordingAnalytics analytics;
    Subject<std::type_index> shown;
    AuthorizationEventsFromUISources sources;
    sources.PopupShown = shown.AsObservable();
    sources.SignInPopup = typeid(SignInPopupView);
    sources.CancelRemoveProgressPopup = typeid(CancelRemovePopupView);
    // The duration sent is the deletion time less the server time: 1700003600 - 1700000000 = 3600
    // seconds. Both are functions, so the fixed values make the result independent of the real
    // clock.
    sources.DeleteTime = [] { return std::int64_t{1'700'003'600}; };
    sources.ServerUtc = [] { return std::int64_t{1'700'000'000}; };
    AuthorizationEventsFromUI events(analytics, std::move(sources));
    events.Initialize();
    // Matches neither configured type, so it must add nothing; the exact name list below would
    // show an extra event.
    shown.OnNext(typeid(ShopPopupView));
    shown.OnNext(typeid(SignInPopupView));
    shown.OnNext(typeid(CancelRemovePopupView));
    ASSERT_EQ(analytics.Names(), (std::vector<std::string>{"save_progress", "account_deletion_active"}));
    EXPECT_TRUE(analytics.events[0].Parameters.empty());
    EXPECT_EQ(analytics.events[1].Find("duration")->AsInt64(), 3600);
    events.Dispose();
    shown.OnNext(typeid(SignInPopupView));
    EXPECT_EQ(analytics.events.size(), 2U);
}

// The records the account publishes compare by value and print with their labels.
TEST(AuthorizationRecordsTest, EqualityAndPrintForm) {
    const server::AuthorizationEventData google{AuthorizationType::Google, "g-1", 7};
    EXPECT_EQ(google, (server::AuthorizationEventData{AuthorizationType::Google, "g-1", 7}));
    // Only the provider differs here, so this shows that equality does not rest on the ids alone.
    EXPECT_NE(google, (server::AuthorizationEventData{AuthorizationType::Facebook, "g-1", 7}));
    EXPECT_EQ(server::ToString(google), "AuthorizationData { Type = Google, SocialId = g-1, ServerId = 7 }");
    // In this record the Type label stands before the flag of the choice, printed as False, and
    // not before a provider as in the record above.
    EXPECT_EQ(server::ToString(server::AuthorizationChooseData{false, "", 9}),
              "AuthorizationChooseData { Type = False, SocialId = , ServerId = 9 }");
    const server::AuthorizationCompareData compare = AuthorizationComparison();
    EXPECT_EQ(
        server::ToString(compare),
        "AuthorizationCompareData { Data = ProfileComparatorResult { CompareResult = TakeRemote, Level = { "
        "Current = 4, Remote = 12 }, MagicLevel = { Current = 1, Remote = 3 } }, DeviceID = device-there, "
        "ServerIdCurrent = 100, ServerIdRemote = 200 }");
    server::AuthorizationCompareData other = compare;
    EXPECT_EQ(other, compare);
    // Changes one field of an otherwise equal copy, to show that the later server id takes part in
    // the comparison.
    other.ServerIdAfter = 201;
    EXPECT_NE(other, compare);
}

}  // namespace
}  // namespace tobrins::analytics::events
