/*
 * Runs the server transactions end to end against a loopback peer. Each test scripts the peer's
 * answers, executes transactions through the fixture's sender, then checks the bodies the peer
 * received, the result handed back and the state left in the shared context. Game starts also draw
 * on a session provider, so a session must be open before one is sent. Log capture and context
 * history gather entries while a test runs, and a closing scan searches both for the marked
 * credentials. The longest test carries save files through a profile save and a game start into a
 * second folder.
 */
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/DeviceUniqueIdentifierManager.h"
#include "common/ServerTime.h"
#include "platform/codec/Digest.h"
#include "platform/device/FileSystem.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/json/Json.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Unit.h"
#include "platform/task/TaskCompletionSource.h"
#include "server/AppsFlyerEventTransaction.h"
#include "server/CancelRemoveTransaction.h"
#include "server/FindException.h"
#include "server/GameStartTransaction.h"
#include "server/HttpStatusException.h"
#include "server/InternalServerErrorException.h"
#include "server/MigrationTransaction.h"
#include "server/ProfileSaveData.h"
#include "server/RemoveProgressTransaction.h"
#include "server/RequestObject.h"
#include "server/SaveDeepLinkCodeTransaction.h"
#include "server/SaveProfileTransaction.h"
#include "server/SendFeedbackTransaction.h"
#include "server/ServerProfileService.h"
#include "server/SessionClientDataProvider.h"
#include "server/SessionTestRecords.h"
#include "server/peer/GameServerFixture.h"
#include "userdata/ProfileCreateMode.h"
#include "userdata/UserDataElementInfo.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::server {
namespace {

using platform::numeric::BigInteger;
using testing::GameServerFixture;
using testing::LoopbackGameServer;
using userdata::GameStartType;

// Hands the save transaction a copy of whatever the test last put into the public data field. A
// test that leaves the field alone saves default amounts.
class ProfileSaveTestSource final : public IProfileSaveDataSource {
public:
    ProfileSaveData Read() const override { return data; }
    ProfileSaveData data;
};

// Pins the clock, sets the token and opens a session before each test body, so a test that needs
// the state without a session has to clear it itself.
class SessionAndProfileTransactionsTest : public GameServerFixture {
protected:
    SessionAndProfileTransactionsTest() {
        // The clock source is static and outlives the fixture. It is set before StartNewSession
        // because a session start is stamped with this time.
        common::ServerTime::SetCurrentUtcSource([] { return 1'700'000'000; });
        context.AuthToken = "SECRET-AT";
        sessions_.StartNewSession();
    }
    // An empty function takes the fixed clock away again, so tests that run later in the same
    // process don't inherit it.
    ~SessionAndProfileTransactionsTest() override { common::ServerTime::SetCurrentUtcSource({}); }

    // The same viewer and credential go in for every type, so a test can see which members a type
    // picks from them. The 55 is the origin user id that comes back as originUserId in some
    // bodies. With updateContext false the answer's event state must not reach the context.
    GameStartTransaction Start(GameStartType type, bool updateContext = true) {
        return GameStartTransaction({type, "viewer-1", "SECRET-CREDENTIAL"}, server, sessions_, context, 55,
                                    updateContext, secrets_);
    }
    // Needs at least one request to have reached the endpoint, because back() on an empty list is
    // undefined. With several requests the newest counts, and parse throws if the body isn't JSON.
    nlohmann::json LastBody(const std::string& endpoint) const {
        return nlohmann::json::parse(peer.Received(endpoint).back().Body);
    }
    // Nothing logged or recorded may carry a credential or the profile's payload.
    void ExpectNoSecretsKept() const {
        // Covers what was captured up to the moment of the call, which is why tests call it after
        // their last transaction of interest. The words searched for are the marked values the
        // tests plant, so a new kind of secret must be added to both lists. The substring search
        // also finds a value buried in a longer body.
        for (const platform::log::LogMessage& message : capture_.Messages()) {
            for (const char* secret : {"SECRET-AT", "SECRET-CREDENTIAL", "SECRET-DEST", "SECRET-PROFILE"}) {
                EXPECT_EQ(message.text.find(secret), std::string::npos) << message.text;
                EXPECT_EQ(message.details.find(secret), std::string::npos) << message.details;
            }
        }
        // History records are checked through ToString, so the scan sees what that text shows of a
        // record.
        for (const HistoryRecord& record : context.History.Records()) {
            const std::string text = record.ToString();
            for (const char* secret : {"SECRET-AT", "SECRET-CREDENTIAL", "SECRET-DEST", "SECRET-PROFILE"}) {
                EXPECT_EQ(text.find(secret), std::string::npos) << text;
            }
        }
    }

    // Declared ahead of the session members, so capturing begins before they are built and ends
    // after they are destroyed.
    platform::log::ScopedLogCapture capture_;
    testing::SessionTestRecords records_;
    testing::SessionTestPlayer player_;
    // Built from records_ and player_, which must therefore be declared above it. The one records
    // object fills two of the constructor's parameters.
    SessionClientDataProvider sessions_{records_, records_, player_};
    // The text is the one mixed into the mobile auth key; the first test repeats it literally to
    // compute the expected digest.
    const GameServerSecrets secrets_{"shared-text-of-this-deployment", 3, 5};
};

TEST_F(SessionAndProfileTransactionsTest, EachGameStartVariantCarriesItsOwnMembers) {
    peer.On("game/start", [](const LoopbackGameServer::Request&) { return LoopbackGameServer::Json("{}"); });
    const std::string deviceId = common::DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier();
    // A null platformName marks a variant that must send neither platformName nor platformData;
    // its platformData value is then never compared.
    struct Case {
        GameStartType type;
        const char* platformName;
        nlohmann::json platformData;
        bool sendsAt;
        bool sendsOriginUserId;
    };
    // Default is the one variant that proves itself with the context's token in "at"; the others
    // leave "at" out and identify the player through platformData. Mobile sends the MD5 hex of the
    // device id followed by the shared text, in that order. Fb, Apple and Google send the same
    // credential under different keys (access_token, token, code) and add the origin user id.
    const Case cases[] = {
        {GameStartType::Default, nullptr, nullptr, true, false},
        {GameStartType::Mobile,
         "mb",
         {{"device_id", deviceId},
          {"auth_key", platform::codec::Digest::Md5Hex(deviceId + "shared-text-of-this-deployment")}},
         false,
         false},
        {GameStartType::Fb,
         "fb",
         {{"viewer_id", "viewer-1"}, {"access_token", "SECRET-CREDENTIAL"}},
         false,
         true},
        {GameStartType::Apple,
         "apple",
         {{"viewer_id", "viewer-1"}, {"token", "SECRET-CREDENTIAL"}},
         false,
         true},
        {GameStartType::Google,
         "google",
         {{"viewer_id", "viewer-1"}, {"code", "SECRET-CREDENTIAL"}},
         false,
         true},
    };
    for (const Case& c : cases) {
        GameStartTransaction transaction = Start(c.type);
        ASSERT_TRUE(Await(sender.ExecuteTransaction(transaction)).Success);
        // All variants post to the same endpoint, so the body must be read before the next loop
        // turn sends another one.
        const nlohmann::json body = LastBody("game/start");
        const nlohmann::json& p = body["p"];
        EXPECT_EQ(body.contains("at"), c.sendsAt) << body;
        EXPECT_TRUE(p.contains("sessionData")) << body;
        // Only one session has been started, so there is no earlier start to report. The member
        // must still be a JSON object then, not null, an array or absent.
        EXPECT_TRUE(p["sessionHistory"].is_object()) << body;
        EXPECT_EQ(p.contains("originUserId"), c.sendsOriginUserId) << body;
        // The body is const, and operator[] on const JSON can't insert a missing key, so an absent
        // member is probed with contains and read only where it is expected.
        if (c.sendsOriginUserId) {
            EXPECT_EQ(p["originUserId"], 55);
        }
        if (c.platformName == nullptr) {
            EXPECT_FALSE(p.contains("platformName")) << body;
            EXPECT_FALSE(p.contains("platformData")) << body;
        } else {
            EXPECT_EQ(p["platformName"], c.platformName);
            EXPECT_EQ(p["platformData"], c.platformData);
        }
    }
    ExpectNoSecretsKept();
}

TEST_F(SessionAndProfileTransactionsTest, AStartBeforeTheSessionSendsNothing) {
    // Without a session the provider has no session data to give. The start must end as a failed
    // result before any request goes out, hence the check over all endpoints below.
    sessions_.Clear();
    GameStartTransaction transaction = Start(GameStartType::Default);
    const auto result = Await(sender.ExecuteTransaction(transaction));
    EXPECT_FALSE(result.Success);
    EXPECT_TRUE(peer.Received().empty());
}

TEST_F(SessionAndProfileTransactionsTest, TheStartsAnswerFillsTheContextAndKeepsDefaultsForWhatItLacks) {
    // The answer touches each part of the context checked below: token, user id, session, event
    // state and remote configs. The profile's files hold only a force_update entry.
    peer.On("game/start", [](const LoopbackGameServer::Request&) {
        return LoopbackGameServer::Json(R"({"at": "NEW-TOKEN", "user": {"id": 42},
            "game": {"session": {"id": 9001, "lastIndexNumber": 7},
                     "profile": {"mobileData": {"eventsHistory": [], "files": {"force_update": "True"}}},
                     "keysAndCrowns": {"last": {"id": "Event5", "scores": 8}}},
            "dynamicPromo": {"promo": 1}})");
    });
    std::vector<std::int32_t> ids;
    int remoteConfigs = 0;
    // Both subscriptions are made before the start runs, otherwise its notifications would be
    // missed. The id list must end up as exactly {42}, so subscribing must not deliver an earlier
    // value and the id must be announced once.
    platform::reactive::Disposable idSubscription =
        context.ServerIdValueChanged().Subscribe([&](std::int32_t id) { ids.push_back(id); });
    platform::reactive::Disposable configSubscription =
        context.OnRemoteConfigResponse().Subscribe([&](const config::IServerRemoteConfigsResponse* response) {
            // Find gives null for a missing key, so that is tested before the comparison. The
            // counter rises only for a response with promo equal to 1, which lets the final count
            // of 1 check both the delivery and the content of dynamicPromo.
            const platform::json::Value* promo = response->ServerRemoteConfigs().Find("promo");
            remoteConfigs += promo != nullptr && *promo == platform::json::Value(1) ? 1 : 0;
        });

    GameStartTransaction transaction = Start(GameStartType::Default);
    // The cast to the interface selects the overload that yields a plain bool. Passing the
    // concrete type, as further down, yields a result with Success and the typed Response.
    EXPECT_TRUE(Await(sender.ExecuteTransaction(static_cast<IServerTransaction&>(transaction))));
    EXPECT_EQ(context.AuthToken, "NEW-TOKEN");
    EXPECT_EQ(ids, (std::vector<std::int32_t>{42}));
    EXPECT_EQ(context.Session.Id, 9001);
    EXPECT_EQ(context.KeysAndCrowns.Value().LastEvent.Id, "Event5");
    EXPECT_EQ(remoteConfigs, 1);
    ExpectNoSecretsKept();
    // The token issued by the answer is not among the words ExpectNoSecretsKept looks for, so the
    // history is searched for it separately.
    for (const HistoryRecord& record : context.History.Records()) {
        EXPECT_EQ(record.ToString().find("NEW-TOKEN"), std::string::npos);
    }

    // Registering the endpoint again replaces the earlier answer. An empty object still counts as
    // success: the profile version falls back to 1, the session equals Session::Null() and the
    // absent files mean no remote progress.
    peer.On("game/start", [](const LoopbackGameServer::Request&) { return LoopbackGameServer::Json("{}"); });
    GameStartTransaction typed = Start(GameStartType::Default);
    const auto result = Await(sender.ExecuteTransaction(typed));
    ASSERT_TRUE(result.Success);
    EXPECT_EQ(result.Response->Game.ServerProfile.Version, 1);
    EXPECT_EQ(result.Response->Game.Session, Session::Null());
    EXPECT_FALSE(result.Response->Game.ServerProfile.Data.Data.HasRemoteProgress());
}

TEST_F(SessionAndProfileTransactionsTest, AMultiSessionRefusalEndsTheSessionUntilTheNextStart) {
    peer.On("game/start", [](const LoopbackGameServer::Request&) {
        return LoopbackGameServer::Json(R"({"game": {"session": {"id": 31}}})");
    });
    peer.On("email/sendFeedback",
            [](const LoopbackGameServer::Request&) { return LoopbackGameServer::Json("{}"); });
    int multiSessions = 0;
    // Subscribed before anything is sent, so the count covers the accepted requests too and must
    // still be exactly 1 after the refusal.
    platform::reactive::Disposable subscription =
        sender.MultiSessionExceptionStream().Subscribe([&](platform::reactive::Unit) { ++multiSessions; });

    GameStartTransaction start = Start(GameStartType::Default);
    EXPECT_TRUE(Await(sender.ExecuteTransaction(static_cast<IServerTransaction&>(start))));
    SendFeedbackTransaction first(server, context, RequestObject());
    EXPECT_TRUE(Await(sender.ExecuteTransaction(first)).Success);
    // The session id from the start's answer travels as decimal text in the Sid header of later
    // requests.
    EXPECT_EQ(peer.Received("email/sendFeedback").back().Header("Sid"), "31");

    // ReplyNext overrides the registered handler for a single request. The feedback sent after
    // this one gets the normal "{}" again.
    peer.ReplyNext(LoopbackGameServer::ServerError("Auth/MultiSessionException", "another device"));
    SendFeedbackTransaction refused(server, context, RequestObject());
    EXPECT_FALSE(Await(sender.ExecuteTransaction(refused)).Success);
    EXPECT_EQ(multiSessions, 1);
    // The refusal does more than fail its own transaction: it drops the session from the context
    // and moves the connection state to ServerError.
    EXPECT_EQ(context.Session, Session::Null());
    EXPECT_EQ(context.ConnectionState.Value(), ServerState::ServerError);

    // Sending is not blocked after the refusal. The request goes through, but with Sid 0 in place
    // of 31, because the context now holds the null session.
    SendFeedbackTransaction after(server, context, RequestObject());
    EXPECT_TRUE(Await(sender.ExecuteTransaction(after)).Success);
    EXPECT_EQ(peer.Received("email/sendFeedback").back().Header("Sid"), "0");
}

TEST_F(SessionAndProfileTransactionsTest, ALoginThatMustNotUpdateTheContextLeavesTheEventState) {
    peer.On("game/start", [](const LoopbackGameServer::Request&) {
        return LoopbackGameServer::Json(
            R"({"game": {"keysAndCrowns": {"last": {"id": "Event5", "scores": 8}}}})");
    });
    // The false keeps the event state of the answer out of the context. The login itself must
    // still succeed, although the same keysAndCrowns block would set LastEvent to Event5 in an
    // updating start.
    GameStartTransaction transaction = Start(GameStartType::Google, false);
    ASSERT_TRUE(Await(sender.ExecuteTransaction(transaction)).Success);
    EXPECT_TRUE(context.KeysAndCrowns.Value().LastEvent.Id.empty());
    // The skipped event state must leave no ScoreUpdate entry in the history either.
    for (const HistoryRecord& record : context.History.Records()) {
        EXPECT_NE(record.Type, "ScoreUpdate");
    }
}

TEST_F(SessionAndProfileTransactionsTest, TheProfileModelReadsItsPlainEntries) {
    struct Case {
        const char* files;
        bool forceUpdate;
        bool remoteProgress;
    };
    // Only the text "True" turns the force flag on; "yes" reads as false. Remote progress doesn't
    // depend on that text: a lone force_update entry counts as progress in both rows, and only the
    // empty object has none.
    const Case cases[] = {
        {R"({"force_update": "True"})", true, true},
        {R"({"force_update": "yes"})", false, true},
        {R"({})", false, false},
    };
    for (const Case& c : cases) {
        const auto model = platform::json::FromJson<UserDataModel>(c.files);
        ASSERT_TRUE(model.has_value());
        EXPECT_EQ(model->IsForceUpdate(), c.forceUpdate) << c.files;
        EXPECT_EQ(model->HasRemoteProgress(), c.remoteProgress) << c.files;
    }
    // An empty events history may arrive as a JSON array, and it must parse to an empty container
    // rather than fail the whole profile.
    const auto params = platform::json::FromJson<ProfileParams>(R"({"eventsHistory": [], "files": {}})");
    ASSERT_TRUE(params.has_value());
    EXPECT_TRUE(params->EventsHistory.empty());
}

TEST_F(SessionAndProfileTransactionsTest, AProfileSaveSendsTheFilesAndHoldsLargeAmounts) {
    peer.On("profile/save",
            [](const LoopbackGameServer::Request&) { return LoopbackGameServer::Json(R"({"version": 8})"); });
    context.DataVersion = 7;
    ProfileSaveTestSource source;
    // This amount is far above the 32-bit maximum of 2147483647, while the other amounts fit. The
    // body must therefore hold one limited value beside exact ones.
    source.data.Gems = BigInteger::Parse("99999999999");
    source.data.MagicDust = BigInteger(12);
    source.data.EventMagicDust = BigInteger(0);
    source.data.CurrentLevelId = 4;
    UserDataModel model;
    model.SetDataString(userdata::ProfileCreateMode::OnlyGlobal, "SECRET-PROFILE");
    platform::task::TaskCompletionSource<bool> saved;

    SaveProfileTransaction transaction(server, context, model, source, &saved);
    // One transaction object is executed twice with the same completion source, as a retry would
    // do. The repeat must succeed as well, and the task must still report true.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_TRUE(Await(sender.ExecuteTransaction(static_cast<IServerTransaction&>(transaction))));
    }
    ASSERT_TRUE(saved.Task().IsCompleted());
    EXPECT_TRUE(saved.Task().GetResult());
    // This is the body of the second attempt. Its version is still 7, although the first answer
    // already said 8, so a repeat sends the same version as the first try.
    const nlohmann::json p = LastBody("profile/save")["p"];
    EXPECT_EQ(p["method"], 2);
    EXPECT_EQ(p["version"], 7);
    // 99999999999 is sent as 2147483647 instead of wrapping round or failing the save.
    EXPECT_EQ(p["mobileProfile"]["gems"], std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(p["mobileProfile"]["magicDust"], 12);
    EXPECT_EQ(p["mobileProfile"]["eventMagicDust"], 0);
    // The string stored under ProfileCreateMode::OnlyGlobal goes out under the key "Global".
    EXPECT_EQ(p["mobileProfile"]["files"]["Global"], "SECRET-PROFILE");
    // The source never sets a country code, and an unset one is left out of the body rather than
    // sent empty or null.
    EXPECT_FALSE(p["mobileProfile"].contains("countryCode"));
    // Gems is the one amount out of range and the transaction ran twice, hence two. The count is
    // taken before the failing save below is executed.
    EXPECT_EQ(capture_.Count(platform::log::LogLevel::Warning), 2U) << "one line for each save";
    ExpectNoSecretsKept();

    // A refused save must complete its source with false, so that code waiting on the task is
    // released without an exception.
    peer.ReplyNext(LoopbackGameServer::Status(500, "down"));
    platform::task::TaskCompletionSource<bool> refused;
    SaveProfileTransaction failing(server, context, model, source, &refused);
    EXPECT_FALSE(Await(sender.ExecuteTransaction(static_cast<IServerTransaction&>(failing))));
    ASSERT_TRUE(refused.Task().IsCompleted());
    EXPECT_FALSE(refused.Task().GetResult());
}

// The save folders go to the server inside a profile save and come back inside a game start's
// answer, through the peer, onto a device whose save folder has another name.
TEST_F(SessionAndProfileTransactionsTest, TheProfileTravelsThroughTheServerAndAppliesOnAnotherDevice) {
    // Each directory plays one device. The save folders inside them are named differently, so a
    // profile that depended on the sender's folder name could not be restored.
    platform::device::test_support::TemporaryDirectory first;
    platform::device::test_support::TemporaryDirectory second;
    const std::filesystem::path origin = first.Path() / "files";
    ASSERT_TRUE(platform::device::FileSystem::CreateDirectories(origin / "Main"));
    ASSERT_TRUE(platform::device::FileSystem::WriteAllText(origin / "resources.json", R"({"gems":5})"));
    // Planted to show that the token file stays behind: it must be absent on the receiver, and its
    // text must not show up in logs or history.
    ASSERT_TRUE(
        platform::device::FileSystem::WriteAllText(origin / "authorization.json", R"({"t":"SECRET-AT"})"));
    ASSERT_TRUE(
        platform::device::FileSystem::WriteAllText(origin / "Main" / "persistent.json", R"({"level":4})"));
    // The save directory is static, so the test switches it from the sender's folder to the
    // receiver's halfway through and resets it at the end.
    userdata::UserDataSaver::SetSaveDirectoryForTests(origin);

    ServerProfileService profiles;
    UserDataModel model;
    // The model keeps one profile string per mode. Both are needed, since a file from the root
    // folder and one from Main must arrive.
    for (userdata::ProfileCreateMode mode :
         {userdata::ProfileCreateMode::OnlyGlobal, userdata::ProfileCreateMode::OnlyMain}) {
        std::string profile;
        ASSERT_TRUE(profiles.CreateServerProfileWithValidation(mode, profile));
        model.SetDataString(mode, profile);
    }
    // Shared by the two handlers through a reference, so it has to live until the game start has
    // been answered. The save handler fills it while the request is served, and the test reads it
    // only after awaiting that save.
    std::string stored;
    peer.On("profile/save", [&stored](const LoopbackGameServer::Request& request) {
        stored = nlohmann::json::parse(request.Body)["p"]["mobileProfile"]["files"].dump();
        return LoopbackGameServer::Json(R"({"version": 2})");
    });
    ProfileSaveTestSource source;
    // The completion source is optional; null is passed where nobody waits for the outcome.
    SaveProfileTransaction save(server, context, model, source, nullptr);
    ASSERT_TRUE(Await(sender.ExecuteTransaction(save)).Success);
    ASSERT_FALSE(stored.empty());

    peer.On("game/start", [&stored](const LoopbackGameServer::Request&) {
        // The stored text is already a JSON object, so it is spliced in without quotes. The four
        // closing braces match files' parents: mobileData, profile, game and the root.
        return LoopbackGameServer::Json(R"({"game": {"profile": {"version": 2, "mobileData": {"files": )" +
                                        stored + "}}}}");
    });
    GameStartTransaction start = Start(GameStartType::Default);
    const auto started = Await(sender.ExecuteTransaction(start));
    ASSERT_TRUE(started.Success);

    const std::filesystem::path receiver = second.Path() / "other-device";
    ASSERT_TRUE(platform::device::FileSystem::CreateDirectories(receiver));
    // Has to happen before SaveServerProfile, which writes below the save directory in force at
    // that moment.
    userdata::UserDataSaver::SetSaveDirectoryForTests(receiver);
    // The key is used only to label a failure. Where a file lands is decided by the elements
    // unpacked from the profile string, not by this loop.
    for (const auto& [key, profile] : started.Response->Game.ServerProfile.Data.Data.Entries) {
        std::vector<userdata::UserDataElementInfo> elements;
        ASSERT_TRUE(profiles.TryDecompressString(profile, elements)) << key;
        profiles.SaveServerProfile(elements);
    }
    userdata::UserDataSaver::SetSaveDirectoryForTests({});
    // The receiver's file holds the same JSON in indented form, so it is compared with a
    // re-indented dump and not with the compact text written at the start. A missing file reads as
    // an empty string and fails the comparison.
    EXPECT_EQ(
        platform::device::FileSystem::ReadAllText(receiver / "resources.json").value_or(""),
        platform::json::Dump(platform::json::Parse(R"({"gems":5})"), platform::json::Formatting::Indented));
    EXPECT_TRUE(platform::device::FileSystem::FileExists(receiver / "Main" / "persistent.json"));
    EXPECT_FALSE(platform::device::FileSystem::FileExists(receiver / "authorization.json"));
    ExpectNoSecretsKept();
}

TEST_F(SessionAndProfileTransactionsTest, TheSmallTransactionsSendTheirMembersAndReadTheirAnswers) {
    peer.On("gdpr/askForRemove", [](const LoopbackGameServer::Request&) {
        return LoopbackGameServer::Json(R"({"time": 1800000000})");
    });
    peer.On("gdpr/cancelRemove",
            [](const LoopbackGameServer::Request&) { return LoopbackGameServer::Json("{}"); });
    peer.On("dataMigration/migrate", [](const LoopbackGameServer::Request&) {
        return LoopbackGameServer::Json(R"({"result": {"moved": true}})");
    });
    peer.On("externalBind/saveCode",
            [](const LoopbackGameServer::Request&) { return LoopbackGameServer::Json("{}"); });
    peer.On("appsflyer/event",
            [](const LoopbackGameServer::Request&) { return LoopbackGameServer::Json(R"({"time": 5})"); });
    peer.On("email/sendFeedback",
            [](const LoopbackGameServer::Request&) { return LoopbackGameServer::Json("{}"); });

    RemoveProgressTransaction remove(server, context);
    const auto removed = Await(sender.ExecuteTransaction(remove));
    ASSERT_TRUE(removed.Success);
    EXPECT_EQ(removed.Response->Time, 1800000000);

    CancelRemoveTransaction cancel(server, context);
    EXPECT_TRUE(Await(sender.ExecuteTransaction(cancel)).Success);

    MigrationTransaction migration("SECRET-DEST", server, context);
    const auto migrated = Await(sender.ExecuteTransaction(migration));
    ASSERT_TRUE(migrated.Success);
    // A missing entry makes at() throw, so the test fails here instead of reading a default.
    EXPECT_TRUE(migrated.Response->Result.at("moved"));

    SaveDeepLinkCodeTransaction code(server, context, "abc123");
    EXPECT_TRUE(Await(sender.ExecuteTransaction(code)).Success);

    AppsFlyerEventTransaction event("af-1", server, context, "server_level_3");
    EXPECT_EQ(Await(sender.ExecuteTransaction(event)).Response->Time, 5);

    // The members are set with text first, yet the expected body lists mail first. The form is
    // flattened into a single text string with one "key: value" line per member, in key order
    // rather than in the order of the Set calls.
    RequestObject form;
    form.Set("text", "hi");
    form.Set("mail", "a@b.c");
    SendFeedbackTransaction feedback(server, context, form);
    EXPECT_TRUE(Await(sender.ExecuteTransaction(feedback)).Success);

    // Compared as whole objects, so an extra member fails as surely as a missing one. The two gdpr
    // requests have nothing to send and must still carry an empty object as "p".
    const std::vector<std::pair<const char*, nlohmann::json>> bodies{
        {"gdpr/askForRemove", nlohmann::json::object()},
        {"gdpr/cancelRemove", nlohmann::json::object()},
        {"dataMigration/migrate", {{"destinationAt", "SECRET-DEST"}}},
        {"externalBind/saveCode", {{"code", "abc123"}}},
        {"appsflyer/event", {{"afPlatform", 1}, {"afId", "af-1"}, {"name", "server_level_3"}}},
        {"email/sendFeedback", {{"text", "mail: a@b.c\ntext: hi\n"}}},
    };
    for (const auto& [endpoint, expected] : bodies) {
        // Each endpoint was called once above, so the last body is the one meant. The token stands
        // beside "p", not inside it.
        const nlohmann::json body = LastBody(endpoint);
        EXPECT_EQ(body["p"], expected) << endpoint;
        EXPECT_EQ(body["at"], "SECRET-AT") << endpoint;
    }
    ExpectNoSecretsKept();
}

// The typed failures each transaction may meet, as the sender hands them back.
TEST_F(SessionAndProfileTransactionsTest, RefusalsAndBrokenAnswersAreTypedFailures) {
    struct Case {
        const char* name;
        LoopbackGameServer::Reply reply;
        // Receives the exception stored in the result, so a case can be as strict as it needs: a
        // certain kind of refusal, a certain exception type, or merely that there is one.
        std::function<bool(const std::exception_ptr&)> expected;
    };
    using Refusal = InternalServerErrorException;
    // Builds a predicate for one specified type. The type is captured by value because the
    // returned lambda is called after this call has ended.
    const auto specified = [](Refusal::ErrorSpecifiedType type) {
        return [type](const std::exception_ptr& e) {
            const auto* refusal = FindException<Refusal>(e);
            return refusal != nullptr && refusal->SpecifiedType() == type;
        };
    };
    // The last three rows show what counts as failure besides a server refusal: a 503 status, a
    // well-formed "{}" with a content type that isn't JSON, and a cut-off body despite status 200.
    const Case cases[] = {
        {"not asked for remove",
         LoopbackGameServer::ServerError("App/GDPRException", "User not asked for remove!"),
         specified(Refusal::ErrorSpecifiedType::GDPRExceptionRemoveNotRequested)},
        {"token expired", LoopbackGameServer::ServerError("Auth/TokenExpiredException", "expired"),
         [](const std::exception_ptr& e) {
             const auto* refusal = FindException<Refusal>(e);
             return refusal != nullptr && refusal->Type() == Refusal::ErrorType::TokenExpired;
         }},
        {"unexpected status", LoopbackGameServer::Status(503),
         [](const std::exception_ptr& e) { return FindException<HttpStatusException>(e) != nullptr; }},
        {"not json", LoopbackGameServer::Status(200, "{}", "text/plain"),
         [](const std::exception_ptr& e) { return e != nullptr; }},
        {"truncated JSON after a delay", LoopbackGameServer::Reply{200, "application/json", "{", 50},
         [](const std::exception_ptr& e) { return e != nullptr; }},
    };
    for (const Case& c : cases) {
        // The scripted reply serves one request, so each case queues its own and no handler for
        // gdpr/cancelRemove is registered.
        peer.ReplyNext(c.reply);
        CancelRemoveTransaction cancel(server, context);
        // Failures come back in the result's Exception and are not thrown out of Await, so the
        // loop goes on to the next case.
        const auto result = Await(sender.ExecuteTransaction(cancel));
        EXPECT_FALSE(result.Success) << c.name;
        EXPECT_TRUE(c.expected(result.Exception)) << c.name;
    }
    ExpectNoSecretsKept();
}

}  // namespace
}  // namespace tobrins::server
