/*
 * Drives AuthorizationService through whole sign-ins, migrations and background retries, with a
 * loopback game server at one end and scripted sign-in providers at the other. A call goes from
 * the test to the service, on to a fake provider where one is involved, then through the sender to
 * the server's handlers, and comes back as a result object while the fixture runs frames. Sign-ins
 * with the fakes need InitializeWithFakes first; device sign-ins do not. The session state, the
 * saved records and the log capture are shared by the steps of a test, so some tests clear the log
 * or count on from earlier requests.
 */
#include "server/AuthorizationService.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/ServerTime.h"
#include "platform/log/ExceptionMessage.h"
#include "platform/log/Logger.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/reactive/Disposable.h"
#include "platform/task/TaskCompletionSource.h"
#include "server/IAuthorization.h"
#include "server/SessionClientDataProvider.h"
#include "server/SessionTestRecords.h"
#include "server/peer/GameServerFixture.h"
#include "userdata/AppleSingInData.h"
#include "userdata/AuthorizationData.h"
#include "userdata/FirstEnterData.h"
#include "userdata/IAppleSingInDataProvider.h"

namespace tobrins::server {
namespace {

namespace task = platform::task;
using platform::log::ExceptionMessage;
using testing::GameServerFixture;
using testing::LoopbackGameServer;
using testing::SessionTestProxy;
using userdata::AuthorizationType;
using userdata::GameStartType;

// A provider whose answers the test sets; a held answer waits until the test releases it.
class FakeAuthorization final : public IAuthorization {
public:
    // Counted apart from ForceLogIn, although both give the same answer, so a test can tell which
    // kind of sign-in the service chose.
    task::Task<BaseAuthParams> LogIn() override {
        ++logIns;
        return Answer();
    }
    task::Task<BaseAuthParams> ForceLogIn() override {
        ++forceLogIns;
        return Answer();
    }
    void LogOut() override { ++logOuts; }
    void Dispose() override { ++disposals; }
    bool IsAvailable() const override { return available; }

    void Succeed(std::string id, std::string token) {
        // Starts from an empty answer, so the exception of an earlier Fail does not stay in a
        // successful one.
        answer = {};
        answer.Status = true;
        answer.Id = std::move(id);
        answer.Token = std::move(token);
    }
    void Fail(const std::string& reason) {
        answer = {};
        answer.Exception = std::make_exception_ptr(std::runtime_error(reason));
    }
    // The next answer waits until Release.
    void Hold() { held.emplace(); }
    void Release() {
        // The source leaves `held` before it completes, so a call that the answer lets through may
        // hold a new answer at once.
        ASSERT_TRUE(held.has_value());
        task::TaskCompletionSource<BaseAuthParams> waiting = std::move(*held);
        held.reset();
        // The answer is read here and not at Hold, so Succeed or Fail may still change it while a
        // call waits.
        waiting.TrySetResult(answer);
    }

    BaseAuthParams answer;
    std::optional<task::TaskCompletionSource<BaseAuthParams>> held;
    int logIns = 0;
    int forceLogIns = 0;
    int logOuts = 0;
    int disposals = 0;
    bool available = true;

private:
    task::Task<BaseAuthParams> Answer() {
        if (held) {
            return held->Task();
        }
        // Already completed, so without a hold a sign-in does not wait for the provider.
        return task::Task<BaseAuthParams>::FromResult(answer);
    }
};

class AuthorizationTestAppleRecords final : public userdata::IAppleSingInDataProvider {
public:
    userdata::IUserDataProxy<userdata::AppleSingInData>& AppleSingInData() override { return apple; }
    SessionTestProxy<userdata::AppleSingInData> apple;
};

// Every credential of these tests starts with "SECRET-" and every provider account id with
// "SOCIAL-": neither may reach the log.
class AuthorizationServiceTest : public GameServerFixture {
protected:
    AuthorizationServiceTest() {
        // A fixed clock keeps server times the same in each run. The source is static, so the
        // destructor has to take it out again for the tests that follow.
        common::ServerTime::SetCurrentUtcSource([] { return 1'700'000'000; });
        // Token and session id differ from those the server hands out, so a test can tell from a
        // request or from the context whose credentials are in use.
        context.AuthToken = "SECRET-CONTEXT";
        context.Session.Id = 77;
        sender.Initialize(context, service);
        peer.On("game/start", [](const LoopbackGameServer::Request& request) {
            const nlohmann::json body = nlohmann::json::parse(request.Body);
            // A start that names no platform counts as default. For example, mb gives token
            // SECRET-AT-mb, user 42 and session 5, while google gives SECRET-AT-google, user 4242
            // and session 6.
            const std::string platform = body["p"].value("platformName", std::string("default"));
            const int userId = platform == "mb" ? 42 : 4242;
            return LoopbackGameServer::Json(
                nlohmann::json{{"at", "SECRET-AT-" + platform},
                               {"user", {{"id", userId}}},
                               {"game", {{"session", {{"id", platform == "mb" ? 5 : 6}}}}}}
                    .dump());
        });
        // Migrations succeed unless a test replaces this handler or queues another reply.
        peer.On("dataMigration/migrate", [](const LoopbackGameServer::Request&) {
            return LoopbackGameServer::Json(R"({"result":{}})");
        });
    }
    ~AuthorizationServiceTest() override {
        // Text and details are searched apart, so a credential in either one fails the test.
        for (const platform::log::LogMessage& message : capture_.Messages()) {
            for (const char* hidden : {"SECRET-", "SOCIAL-"}) {
                EXPECT_EQ(message.text.find(hidden), std::string::npos) << message.text;
                EXPECT_EQ(message.details.find(hidden), std::string::npos) << message.details;
            }
        }
        common::ServerTime::SetCurrentUtcSource({});
    }

    // Sets the provider factory and then starts the service. The order matters: the service
    // reaches the factory through platform_, so it has to be in place before Initialize asks for
    // the providers.
    void InitializeWithFakes() {
        platform_.MakeProviders = [this] {
            AuthorizationService::Providers providers;
            for (auto [type, fake] : {std::pair{AuthorizationType::Facebook, &facebook_},
                                      std::pair{AuthorizationType::AppleSignIn, &apple_},
                                      std::pair{AuthorizationType::Google, &google_}}) {
                // The fakes belong to the test; the service gets forwarders to them.
                providers.emplace(type, std::make_unique<Forwarder>(*fake));
            }
            return providers;
        };
        Await(service.Initialize());
    }

    // Parsed anew on each call and covering the requests to the endpoint since the test began, so
    // back() gives the latest one.
    std::vector<nlohmann::json> Bodies(const std::string& endpoint) const {
        std::vector<nlohmann::json> bodies;
        for (const LoopbackGameServer::Request& request : peer.Received(endpoint)) {
            bodies.push_back(nlohmann::json::parse(request.Body));
        }
        return bodies;
    }

    class Forwarder final : public IAuthorization {
    public:
        explicit Forwarder(FakeAuthorization& fake) : fake_(fake) {}
        task::Task<BaseAuthParams> LogIn() override { return fake_.LogIn(); }
        task::Task<BaseAuthParams> ForceLogIn() override { return fake_.ForceLogIn(); }
        void LogOut() override { fake_.LogOut(); }
        void Dispose() override { fake_.Dispose(); }
        bool IsAvailable() const override { return fake_.IsAvailable(); }

    private:
        // A reference, so the counters do not depend on the life of the service's providers and
        // can still be read after Dispose. The fakes are declared before service and therefore
        // destroyed after it.
        FakeAuthorization& fake_;
    };

    platform::log::ScopedLogCapture capture_;
    testing::SessionTestRecords records_;
    testing::SessionTestPlayer player_;
    SessionClientDataProvider sessions_{records_, records_, player_};
    SessionTestProxy<userdata::AuthorizationData> authorization_;
    SessionTestProxy<userdata::FirstEnterData> firstEnter_;
    AuthorizationTestAppleRecords appleRecords_;
    FakeAuthorization facebook_;
    FakeAuthorization apple_;
    FakeAuthorization google_;
    AuthorizationPlatform platform_;
    // Declared last, because it holds on to the members above: they are built before it and
    // destroyed after it. The lambda in its final argument looks platform_ up when it is called,
    // which lets a test set MakeProviders after the service already exists.
    AuthorizationService service{
        {authorization_, firstEnter_, appleRecords_},
        sender,
        server,
        context,
        sessions_,
        [] {
            return GameServerSecrets{"salt", 3, 5};
        },
        AuthorizationPlatform{nullptr, nullptr, nullptr, [this] { return platform_.MakeProviders(); }}};
};

TEST_F(AuthorizationServiceTest, ADeviceSignInGivesTheServersAnswerAndLeavesApplyingItToTheCaller) {
    EXPECT_FALSE(service.IsAnyGameStartSucceeded().Value());
    const AuthorizationService::LoginResult result =
        Await(service.Authorize(GameStartType::Mobile, AuthorizationType::None, 7));

    ASSERT_TRUE(result.Success);
    ASSERT_TRUE(result.Response.has_value());
    EXPECT_EQ(result.Response->Token, "SECRET-AT-mb");
    EXPECT_EQ(result.Response->User.Id, 42);
    const std::vector<nlohmann::json> bodies = Bodies("game/start");
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["p"]["platformName"], "mb");
    // A device sign-in names the device platform in the body and sends no account token, although
    // the context holds one.
    EXPECT_FALSE(bodies[0].contains("at"));
    // Applying the login is the account layer's: the session state and the signed-in state stay.
    EXPECT_EQ(context.AuthToken, "SECRET-CONTEXT");
    EXPECT_EQ(context.Session.Id, 77);
    EXPECT_FALSE(service.AuthorizationState());
    EXPECT_TRUE(service.IsAnyGameStartSucceeded().Value());
    EXPECT_EQ(sessions_.SessionDebugData().SuccessfulUploadTotal, 1);
}

TEST_F(AuthorizationServiceTest, ADeviceSignInWithAProvidersStartTypeSendsNothing) {
    // These start types belong to a provider, and the type None brings none, so no request can be
    // built and the call fails before the network is used.
    for (GameStartType type : {GameStartType::Fb, GameStartType::Apple, GameStartType::Google}) {
        const AuthorizationService::LoginResult result =
            Await(service.Authorize(type, AuthorizationType::None, 7));
        EXPECT_FALSE(result.Success);
        EXPECT_EQ(ExceptionMessage(result.Exception), AuthorizationService::CannotCreateTransactionText);
    }
    EXPECT_TRUE(peer.Received().empty());
}

TEST_F(AuthorizationServiceTest, AnExpiredTokenIsAnsweredOnceByAFreshSignInOfTheGivenProvider) {
    InitializeWithFakes();
    facebook_.Succeed("SOCIAL-FB", "SECRET-FB");
    // Answers the first start; the one after it reaches the handler again. The first carries the
    // context's token and is refused as expired, upon which the service signs in with Facebook by
    // force and starts once more with the new token.
    peer.ReplyNext(LoopbackGameServer::ServerError("TokenExpiredException", "expired"));
    const AuthorizationService::LoginResult result =
        Await(service.Authorize(GameStartType::Default, AuthorizationType::Facebook, 7));

    ASSERT_TRUE(result.Success) << ExceptionMessage(result.Exception);
    EXPECT_EQ(facebook_.forceLogIns, 1);
    EXPECT_EQ(facebook_.logIns, 0);
    const std::vector<nlohmann::json> bodies = Bodies("game/start");
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0]["at"], "SECRET-CONTEXT");
    EXPECT_EQ(bodies[1]["p"]["platformName"], "fb");
    EXPECT_EQ(bodies[1]["p"]["platformData"]["access_token"], "SECRET-FB");
    // The user id given to Authorize is sent along with the provider's data.
    EXPECT_EQ(bodies[1]["p"]["originUserId"], 7);
    // A forced sign-in stores no provider id.
    EXPECT_TRUE(authorization_.ReadOnly().SocialIdTypeMapping().at(AuthorizationType::Facebook).empty());

    // A device player has no provider to sign in with again.
    peer.ReplyNext(LoopbackGameServer::ServerError("TokenExpiredException", "expired"));
    const AuthorizationService::LoginResult device =
        Await(service.Authorize(GameStartType::Default, AuthorizationType::None, 7));
    EXPECT_FALSE(device.Success);
    EXPECT_EQ(ExceptionMessage(device.Exception), "Authorization> Authorization Type Not Found: None");
}

TEST_F(AuthorizationServiceTest, OtherFailuresOfADeviceSignInComeBackAsTheyCame) {
    struct Case {
        LoopbackGameServer::Reply reply;
        bool serverError;
    };
    const Case cases[] = {
        {LoopbackGameServer::ServerError("ValidatorException", "bad"), true},
        {LoopbackGameServer::Status(500, "down"), false},
    };
    for (const Case& c : cases) {
        peer.ReplyNext(c.reply);
        const AuthorizationService::LoginResult result =
            Await(service.Authorize(GameStartType::Mobile, AuthorizationType::None, 7));
        EXPECT_FALSE(result.Success);
        EXPECT_NE(result.Exception, nullptr);
        // The server's own error is logged as an InternalServerErrorException; a bare status 500
        // is not.
        EXPECT_EQ(capture_.Contains("Authorization> Authorize InternalServerErrorException"), c.serverError);
        // Without this the second case would still find the first one's line.
        capture_.Clear();
    }
    EXPECT_EQ(sessions_.SessionDebugData().FailedUploadTotal, 2);
    EXPECT_FALSE(service.IsAnyGameStartSucceeded().Value());
}

// The server's validator will not take the older sessions: after its refusal only the newest is
// kept for the next start, while other failures keep them all for a later delivery.
TEST_F(AuthorizationServiceTest, AValidatorRefusalKeepsOnlyTheNewestSessionForTheNextStart) {
    const auto history = [this] { return records_.statistics.ReadWrite().SessionHistory.size(); };
    // Three starts fail with a plain status and leave one session each, which makes 3. The refused
    // fourth start brings its own session and drops the older ones, which leaves 1. The start that
    // succeeds then empties the history.
    peer.ReplyNext(LoopbackGameServer::Status(500, "down"), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Await(service.Authorize(GameStartType::Mobile, AuthorizationType::None, 7)).Success);
    }
    EXPECT_EQ(history(), 3U);

    peer.ReplyNext(LoopbackGameServer::ServerError("ValidatorException", "bad"));
    EXPECT_FALSE(Await(service.Authorize(GameStartType::Mobile, AuthorizationType::None, 7)).Success);
    EXPECT_EQ(history(), 1U);

    EXPECT_TRUE(Await(service.Authorize(GameStartType::Mobile, AuthorizationType::None, 7)).Success);
    EXPECT_EQ(history(), 0U);
}

TEST_F(AuthorizationServiceTest, ASignInWithAProviderStoresItsIdAndIsPublished) {
    InitializeWithFakes();
    std::vector<AuthorizationEventData> published;
    platform::reactive::Disposable subscription = service.OnAuthorizationSuccess().Subscribe(
        [&](const AuthorizationEventData& data) { published.push_back(data); });
    struct Case {
        AuthorizationType type;
        FakeAuthorization* fake;
        const char* platformName;
        // The key under which the credential is sent depends on the provider: access_token for
        // Facebook, token for Apple, code for Google.
        const char* credentialKey;
    };
    const Case cases[] = {
        {AuthorizationType::Facebook, &facebook_, "fb", "access_token"},
        {AuthorizationType::AppleSignIn, &apple_, "apple", "token"},
        {AuthorizationType::Google, &google_, "google", "code"},
    };
    for (const Case& c : cases) {
        c.fake->Succeed(std::string("SOCIAL-") + c.platformName, std::string("SECRET-") + c.platformName);
        const AuthorizationService::LoginResult result = Await(service.TryLogIn(c.type, 7, false));
        ASSERT_TRUE(result.Success) << c.platformName;
        const nlohmann::json body = Bodies("game/start").back();
        EXPECT_EQ(body["p"]["platformName"], c.platformName);
        EXPECT_EQ(body["p"]["platformData"]["viewer_id"], std::string("SOCIAL-") + c.platformName);
        EXPECT_EQ(body["p"]["platformData"][c.credentialKey], std::string("SECRET-") + c.platformName);
        EXPECT_EQ(authorization_.ReadOnly().SocialIdTypeMapping().at(c.type),
                  std::string("SOCIAL-") + c.platformName);
        // Calling back() on an empty vector is undefined, so the test stops before it.
        ASSERT_FALSE(published.empty());
        // The published user id is the one the server answered with, 4242 for a platform other
        // than mb, and not the 7 passed in.
        EXPECT_EQ(published.back(),
                  (AuthorizationEventData{c.type, std::string("SOCIAL-") + c.platformName, 4242}));
    }
    EXPECT_EQ(published.size(), 3u);
    // One save is asked for per sign-in, as each stores a provider id.
    EXPECT_EQ(authorization_.requestedSaves, 3);
}

TEST_F(AuthorizationServiceTest, AFailedProviderSignInSendsNothingAndIsADiagnosticError) {
    InitializeWithFakes();
    facebook_.Fail("closed the dialog");
    const AuthorizationService::LoginResult failed = Await(service.TryLogIn(AuthorizationType::Facebook, 7));
    EXPECT_FALSE(failed.Success);
    EXPECT_EQ(ExceptionMessage(failed.Exception), "closed the dialog");
    EXPECT_TRUE(
        capture_.Contains("AuthorizationDiagnosticError> Authorization> Authorization In Facebook Failed. "
                          "Reason: closed the dialog",
                          platform::log::LogLevel::Error));

    // The provider signed in but the server refused: nothing is published.
    int published = 0;
    platform::reactive::Disposable subscription =
        service.OnAuthorizationSuccess().Subscribe([&](const AuthorizationEventData&) { ++published; });
    google_.Succeed("SOCIAL-G", "SECRET-G");
    peer.ReplyNext(LoopbackGameServer::ServerError("ValidatorException", "no"));
    EXPECT_FALSE(Await(service.TryLogIn(AuthorizationType::Google, 7)).Success);
    EXPECT_EQ(published, 0);
    // This one start is Google's, which shows that the failed Facebook sign-in above sent nothing
    // to the server.
    EXPECT_EQ(peer.Received("game/start").size(), 1u);
}

TEST_F(AuthorizationServiceTest, BeforeInitializeNoProviderIsFound) {
    const AuthorizationService::LoginResult normal =
        Await(service.TryLogIn(AuthorizationType::AppleSignIn, 7));
    EXPECT_FALSE(normal.Success);
    EXPECT_EQ(ExceptionMessage(normal.Exception), "Authorization> Authorization Type Not Found: AppleSignIn");
    EXPECT_TRUE(capture_.Contains(
        "AuthorizationDiagnosticError> Authorization> Authorization Type Not Found: AppleSignIn",
        platform::log::LogLevel::Error));
    // Clears the error just logged, or the count of zero below could not hold.
    capture_.Clear();
    // The forced sign-in fails alike but is no diagnostic error.
    EXPECT_FALSE(Await(service.TryForceLogIn(AuthorizationType::Google, 7)).Success);
    EXPECT_EQ(capture_.Count(platform::log::LogLevel::Error), 0u);
    EXPECT_TRUE(peer.Received().empty());
}

TEST_F(AuthorizationServiceTest, InitializeRegistersTheThreeProvidersAndDisposeEndsThem) {
    // Built with no platform services and no factory for fakes, so Initialize registers the
    // service's own providers.
    AuthorizationService real{
        {authorization_, firstEnter_, appleRecords_}, sender, server, context, sessions_, {}};
    Await(real.Initialize());
    for (AuthorizationType type :
         {AuthorizationType::Facebook, AuthorizationType::AppleSignIn, AuthorizationType::Google}) {
        EXPECT_TRUE(real.HasProvider(type));
    }
    EXPECT_FALSE(real.HasProvider(AuthorizationType::None));
    // Without the platforms' services every provider answers that it is not available.
    for (AuthorizationType type :
         {AuthorizationType::Facebook, AuthorizationType::AppleSignIn, AuthorizationType::Google}) {
        EXPECT_FALSE(Await(real.TryLogIn(type, 7)).Success);
    }
    EXPECT_TRUE(peer.Received().empty());

    // The second half uses the service with the fakes, because their counters show whether Dispose
    // reached the providers.
    InitializeWithFakes();
    service.Dispose();
    EXPECT_EQ(facebook_.disposals + apple_.disposals + google_.disposals, 3);
    EXPECT_FALSE(service.HasProvider(AuthorizationType::Facebook));
}

TEST_F(AuthorizationServiceTest, CallsRunOneAtATimeInTheOrderTheyWereMade) {
    InitializeWithFakes();
    facebook_.Succeed("SOCIAL-FB", "SECRET-FB");
    // Keeps the first call waiting at the provider, so the two calls after it have to queue.
    facebook_.Hold();
    task::Task<AuthorizationService::LoginResult> first = service.TryLogIn(AuthorizationType::Facebook, 7);
    task::Task<AuthorizationService::LoginResult> dropped =
        service.Authorize(GameStartType::Mobile, AuthorizationType::None, 7);
    task::Task<AuthorizationService::MigrationResult> migration = service.Migrate("SECRET-DEST");
    RunFrames(5);
    // The later calls wait, whatever the first one waits for.
    EXPECT_EQ(facebook_.logIns, 1);
    EXPECT_TRUE(peer.Received().empty());
    // A waiting call that is given up hands its turn on.
    dropped = {};
    // The first call may now finish. The migration can follow only if the abandoned call between
    // them gave up its place; otherwise it would go on waiting.
    facebook_.Release();
    ASSERT_TRUE(Await(std::move(first)).Success);
    ASSERT_TRUE(Await(std::move(migration)).Success);
    const std::vector<LoopbackGameServer::Request> received = peer.Received();
    // Two requests from three calls: the abandoned device start was never sent.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].Endpoint, "game/start");
    EXPECT_EQ(received[1].Endpoint, "dataMigration/migrate");
    // And the service takes calls again.
    EXPECT_TRUE(Await(service.Authorize(GameStartType::Mobile, AuthorizationType::None, 7)).Success);
}

TEST_F(AuthorizationServiceTest, AMigrationCarriesTheSessionStatesAccount) {
    const AuthorizationService::MigrationResult result = Await(service.Migrate("SECRET-DEST"));
    ASSERT_TRUE(result.Success);
    const LoopbackGameServer::Request request = peer.Received("dataMigration/migrate").at(0);
    const nlohmann::json body = nlohmann::json::parse(request.Body);
    // The account that moves is the context's, with token SECRET-CONTEXT and session 77; the
    // argument names where it goes.
    EXPECT_EQ(body["at"], "SECRET-CONTEXT");
    EXPECT_EQ(body["p"]["destinationAt"], "SECRET-DEST");
    EXPECT_EQ(request.Header("Sid"), "77");

    peer.ReplyNext(LoopbackGameServer::ServerError("ValidatorException", "no"));
    const AuthorizationService::MigrationResult refused = Await(service.Migrate("SECRET-DEST"));
    EXPECT_FALSE(refused.Success);
    EXPECT_NE(refused.Exception, nullptr);
}

TEST_F(AuthorizationServiceTest, TheGoogleAutoLoginMovesTheDeviceProgressWithoutTouchingTheSessionState) {
    InitializeWithFakes();
    struct Case {
        const char* name;
        bool firstEnter;
        std::optional<LoopbackGameServer::Reply> migrationReply;
        bool success;
        bool hasMigration;
        // Requests this case adds; a refused migration still counts as sent.
        std::size_t migrations;
    };
    const Case cases[] = {
        {"migrated", false, std::nullopt, true, true, 1},
        {"migration refused", false, LoopbackGameServer::ServerError("ValidatorException", "no"), false,
         false, 1},
        {"first enter", true, std::nullopt, true, false, 0},
    };
    const AuthorizationService::LoginResult device =
        Await(service.Authorize(GameStartType::Mobile, AuthorizationType::None, 7));
    ASSERT_TRUE(device.Success);
    std::size_t migrations = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With the first-enter flag set, the sign-in succeeds without a migration request.
        firstEnter_.ReadWrite().IsFirstEnter = c.firstEnter;
        google_.Succeed("SOCIAL-G", "SECRET-G");
        if (c.migrationReply) {
            peer.On("dataMigration/migrate",
                    [reply = *c.migrationReply](const LoopbackGameServer::Request&) { return reply; });
        } else {
            // The delay keeps the migration under way for a number of frames, so the loop below
            // really looks at the context while the request is out.
            peer.On("dataMigration/migrate", [](const LoopbackGameServer::Request&) {
                LoopbackGameServer::Reply reply = LoopbackGameServer::Json(R"({"result":{}})");
                reply.DelayMilliseconds = 100;
                return reply;
            });
        }
        task::Task<AuthorizationService::GoogleAutoLoginResult> running = service.GoogleAutoLogin(device, 7);
        while (!running.IsCompleted()) {
            // Nothing else may ever go out with the device's credentials.
            ASSERT_EQ(context.AuthToken, "SECRET-CONTEXT");
            ASSERT_EQ(context.Session.Id, 77);
            RunFrame();
        }
        const AuthorizationService::GoogleAutoLoginResult result = running.GetResult();
        EXPECT_EQ(result.Success, c.success) << ExceptionMessage(result.Exception);
        EXPECT_EQ(result.HasMigration, c.hasMigration);
        EXPECT_EQ(context.AuthToken, "SECRET-CONTEXT");
        EXPECT_EQ(context.Session.Id, 77);
        const std::vector<LoopbackGameServer::Request> sent = peer.Received("dataMigration/migrate");
        // The peer keeps the requests of earlier cases, so the expected total runs on: 1, 2 and
        // again 2.
        migrations += c.migrations;
        ASSERT_EQ(sent.size(), migrations);
        if (c.migrations > 0) {
            const nlohmann::json body = nlohmann::json::parse(sent.back().Body);
            // The migration is sent with the device login's token and its session 5, handed in
            // through device, not with the context's SECRET-CONTEXT and 77. Its destination is the
            // token that the Google start has just brought.
            EXPECT_EQ(body["at"], "SECRET-AT-mb");
            EXPECT_EQ(body["p"]["destinationAt"], "SECRET-AT-google");
            EXPECT_EQ(sent.back().Header("Sid"), "5");
        }
        if (c.success) {
            EXPECT_EQ(result.Response->Token, "SECRET-AT-google");
        }
    }
    // The Google game starts leave the keys-and-crowns state alone.
    for (const nlohmann::json& body : Bodies("game/start")) {
        // The device start from the beginning of the test is in this list too, so it is passed
        // over.
        if (body["p"]["platformName"] == "google") {
            EXPECT_EQ(body["p"]["platformData"]["code"], "SECRET-G");
        }
    }
}

TEST_F(AuthorizationServiceTest, TheGoogleAutoLoginFailsWhenThePlayerIsNotSignedInAtGoogle) {
    InitializeWithFakes();
    const AuthorizationService::LoginResult device =
        Await(service.Authorize(GameStartType::Mobile, AuthorizationType::None, 7));
    google_.Fail("not signed in");
    const AuthorizationService::GoogleAutoLoginResult result = Await(service.GoogleAutoLogin(device, 7));
    EXPECT_FALSE(result.Success);
    // The provider's own reason, not signed in, is replaced by this fixed text.
    EXPECT_EQ(ExceptionMessage(result.Exception), "Google Auto Login, Player is not Authenticated");
    EXPECT_EQ(google_.logIns, 1);
    // The single start is the device sign-in made above.
    EXPECT_EQ(peer.Received("game/start").size(), 1u);
}

TEST_F(AuthorizationServiceTest, TheBackgroundSignInTriesEightTimesWithGrowingPauses) {
    std::vector<double> attempts;
    std::optional<double> ended;
    const platform::log::Logger::HandlerId handler =
        platform::log::Logger::AddHandler([&](const platform::log::LogMessage& message) {
            // Takes the log line of a new transaction as the mark of an attempt, since without a
            // connection no request reaches the server to be counted.
            if (message.text.find("CreateGameStartTransaction") != std::string::npos) {
                attempts.push_back(clock_.Time());
            } else if (message.text == "Authorization> TryAuthorizeInBackground Ended retryCount: 9") {
                ended = clock_.Time();
            }
        });
    // Without a connection every attempt fails at once, so the pauses are all the time there is.
    reachability.reachable = false;
    sessions_.StartNewSession();
    task::Task<> background =
        service.TryAuthorizeInBackground(GameStartType::Default, AuthorizationType::None, 7);
    // Each frame is half a second of game time. The pauses add up to 2 + 4 + ... + 256 = 510
    // seconds, about 1020 frames, which stays below the limit of 2000.
    for (int frame = 0; frame < 2000 && !background.IsCompleted(); ++frame) {
        RunFrame(0.5);
    }
    // Removed before the first ASSERT can leave the test, because the handler writes to local
    // variables by reference and must not outlive them.
    platform::log::Logger::RemoveHandler(handler);
    ASSERT_TRUE(background.IsCompleted());
    ASSERT_EQ(attempts.size(), 8u);
    for (std::size_t i = 1; i < attempts.size(); ++i) {
        // The pause after attempt i is 2 to the power of i seconds: 2 after the first, 4 after the
        // second, 128 after the seventh. A pause is seen to end on a frame, hence the tolerance of
        // about half a second.
        EXPECT_NEAR(attempts[i] - attempts[i - 1], static_cast<double>(1 << i), 0.51) << i;
    }
    ASSERT_TRUE(ended.has_value());
    // The eighth attempt is followed by a full pause as well, 256 seconds, before the service
    // gives up.
    EXPECT_NEAR(*ended - attempts.back(), 256.0, 0.51);
}

TEST_F(AuthorizationServiceTest, TheBackgroundSignInPublishesItsSuccessAndStops) {
    std::vector<AuthorizationService::LoginResult> published;
    platform::reactive::Disposable subscription = service.AuthorizationStream().Subscribe(
        [&](const AuthorizationService::LoginResult& result) { published.push_back(result); });
    peer.ReplyNext(LoopbackGameServer::Status(500, "down"), 2);
    sessions_.StartNewSession();
    task::Task<> background =
        service.TryAuthorizeInBackground(GameStartType::Mobile, AuthorizationType::None, 7);
    for (int frame = 0; frame < 20000 && !background.IsCompleted(); ++frame) {
        RunFrame(0.5);
        // A frame moves the game clock by half a second at once, but the server answers in real
        // time, so the loop gives it a moment between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(background.IsCompleted());
    EXPECT_EQ(peer.Received("game/start").size(), 3u);
    // The two failed attempts are not published; the stream carries the success alone.
    ASSERT_EQ(published.size(), 1u);
    EXPECT_TRUE(published[0].Success);
    EXPECT_EQ(published[0].Response->User.Id, 42);
    EXPECT_TRUE(capture_.Contains("Authorization> Try Authorize In Background Success: 42"));
    // The count is that of the attempt at which the loop ended: 3 here, 2 when Dispose cuts the
    // second pause short, and 9 once the pause after the eighth attempt has passed.
    EXPECT_TRUE(capture_.Contains("Authorization> TryAuthorizeInBackground Ended retryCount: 3"));
}

TEST_F(AuthorizationServiceTest, DisposingEndsTheBackgroundSignIn) {
    reachability.reachable = false;
    sessions_.StartNewSession();
    task::Task<> background =
        service.TryAuthorizeInBackground(GameStartType::Default, AuthorizationType::None, 7);
    // Two attempts in five seconds; the second pause is cut short.
    RunFrames(10, 0.5);
    // The attempts fall at about 0 and 2 seconds and the next would come at about 6, so after five
    // seconds the service is inside the second pause.
    service.Dispose();
    // One frame is enough for the task to end, though about a second of the pause is left.
    RunFrame();
    EXPECT_TRUE(background.IsCompleted());
    EXPECT_TRUE(capture_.Contains("Authorization> TryAuthorizeInBackground Ended retryCount: 2"));
}

TEST_F(AuthorizationServiceTest, ATokenUpdateSignsInAgainTheWayThePlayerIsSignedIn) {
    InitializeWithFakes();
    facebook_.Succeed("SOCIAL-FB", "SECRET-FB");
    // No session has been started yet: the device game start succeeds only with a new one.
    const AuthorizationService::LoginResult device = Await(service.UpdateAuthToken(7));
    ASSERT_TRUE(device.Success) << ExceptionMessage(device.Exception);
    // No type has been set yet, so the service signs in as a device player.
    EXPECT_EQ(Bodies("game/start").back()["p"]["platformName"], "mb");

    // From here the same call goes through Facebook, and by force, as the two counters below show.
    service.UpdateAuthorizationType(AuthorizationType::Facebook);
    const AuthorizationService::LoginResult social = Await(service.UpdateAuthToken(7));
    ASSERT_TRUE(social.Success);
    EXPECT_EQ(Bodies("game/start").back()["p"]["platformName"], "fb");
    EXPECT_EQ(facebook_.forceLogIns, 1);
    EXPECT_EQ(facebook_.logIns, 0);
}

TEST_F(AuthorizationServiceTest, LogOutSignsOutOfFacebookOnly) {
    InitializeWithFakes();
    for (AuthorizationType type : {AuthorizationType::None, AuthorizationType::AppleSignIn,
                                   AuthorizationType::Google, AuthorizationType::Facebook}) {
        // Four log-outs are made, one per type, and only the one with Facebook as the current type
        // reaches a provider.
        service.UpdateAuthorizationType(type);
        service.LogOut();
    }
    EXPECT_EQ(facebook_.logOuts, 1);
    EXPECT_EQ(apple_.logOuts + google_.logOuts, 0);
}

TEST_F(AuthorizationServiceTest, TheSignedInStateAndTypeTellOnlyOfChanges) {
    std::vector<bool> states;
    std::vector<AuthorizationType> types;
    // Both subscribers are told the current value at once, so the lists open with false and None.
    // Repeating a value adds nothing.
    platform::reactive::Disposable a =
        service.AuthorizationStateProperty().Subscribe([&](bool state) { states.push_back(state); });
    platform::reactive::Disposable b =
        service.AuthorizationTypeProperty().Subscribe([&](AuthorizationType type) { types.push_back(type); });
    service.UpdateAuthorizationState(true);
    service.UpdateAuthorizationState(true);
    service.UpdateAuthorizationType(AuthorizationType::Google);
    service.UpdateAuthorizationType(AuthorizationType::Google);
    service.UpdateAuthorizationState(false);
    EXPECT_EQ(states, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(types, (std::vector<AuthorizationType>{AuthorizationType::None, AuthorizationType::Google}));
    EXPECT_FALSE(service.AuthorizationState());
}

// A plain TEST, since the conversion is static and needs no server or service.
TEST(AuthorizationServiceConversionTest, OnlyProvidersHaveAGameStartType) {
    EXPECT_EQ(AuthorizationService::ConvertAuthTypeToGameStartType(AuthorizationType::Facebook),
              GameStartType::Fb);
    EXPECT_EQ(AuthorizationService::ConvertAuthTypeToGameStartType(AuthorizationType::AppleSignIn),
              GameStartType::Apple);
    EXPECT_EQ(AuthorizationService::ConvertAuthTypeToGameStartType(AuthorizationType::Google),
              GameStartType::Google);
    // None is the type of a player without a provider, so there is no start type to give back and
    // the conversion throws instead of choosing one.
    EXPECT_THROW(AuthorizationService::ConvertAuthTypeToGameStartType(AuthorizationType::None),
                 std::out_of_range);
}

// The sign-in popup offers a provider only where it is registered and its platform has it.
TEST_F(AuthorizationServiceTest, ASignInIsAvailableOnlyWhereItsProviderIsRegisteredAndSupported) {
    EXPECT_FALSE(service.IsSignInAvailable(AuthorizationType::Facebook)) << "no provider before the start";
    // Apple's provider is still registered but says it is not available. None gives false for
    // another reason: it has no provider at all.
    apple_.available = false;
    InitializeWithFakes();
    EXPECT_TRUE(service.IsSignInAvailable(AuthorizationType::Facebook));
    EXPECT_TRUE(service.IsSignInAvailable(AuthorizationType::Google));
    EXPECT_FALSE(service.IsSignInAvailable(AuthorizationType::AppleSignIn));
    EXPECT_FALSE(service.IsSignInAvailable(AuthorizationType::None));
}

}  // namespace
}  // namespace tobrins::server
