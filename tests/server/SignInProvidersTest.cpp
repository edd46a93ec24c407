/*
 * Checks the Google Play Games and Facebook sign-in providers against fake platform services, and
 * the analytics ids of the authorization types. The fakes store the callbacks they are given and
 * the test decides when to answer: Run() delivers Play Games answers frame by frame, while the
 * Facebook tests call the stored callbacks directly. Fake ids, names and tokens carry a marker
 * prefix, and the fixture searches the captured log for it after each test.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/ExceptionMessage.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/FrameLoopFixture.h"
#include "platform/time/FrameClock.h"
#include "server/AuthorizationTypeExtensions.h"
#include "server/FbAuthorization.h"
#include "server/GooglePlayGamesAuthorization.h"
#include "server/IFacebookLoginSdk.h"
#include "server/IPlayGamesPlatform.h"

namespace tobrins::server {
namespace {

using platform::log::ExceptionMessage;
using platform::log::LogLevel;
using platform::log::ScopedLogCapture;
using userdata::AuthorizationType;
using Status = IPlayGamesPlatform::SignInStatus;

// Play Games as the test sets it; answers come a frame after each request, as from the platform.
class FakePlayGames final : public IPlayGamesPlatform {
public:
    void Activate() override { ++activations; }
    void Authenticate(bool manual, std::function<void(SignInStatus)> onStatus) override {
        requests.push_back(manual ? "manual" : "automatic");
        // The status fields are read when the answer is delivered, not when the request is made,
        // so a change in between counts.
        pending.push_back([this, manual, onStatus] { onStatus(manual ? manualStatus : automaticStatus); });
    }
    void RequestServerSideAccess(bool forceRefreshToken,
                                 std::function<void(const std::string&)> onCode) override {
        requests.push_back(forceRefreshToken ? "code (fresh)" : "code");
        // The list is checked for emptiness at delivery, because Next() needs at least one code.
        pending.push_back([this, onCode] { onCode(codes.empty() ? std::string() : Next()); });
    }
    std::string LocalUserId() const override { return "SOCIAL-G-ID"; }
    std::string LocalUserName() const override { return "SOCIAL-G-NAME"; }
    std::string LocalUserState() const override { return "Online"; }
    bool IsAuthenticated() const override { return automaticStatus == SignInStatus::Success; }

    void Deliver() {
        // An answer may make the next request, which adds to pending while the loop runs. Working
        // on a moved-out list keeps the iteration valid and leaves that new request for the next
        // call.
        std::vector<std::function<void()>> now = std::move(pending);
        // A moved-from vector has no guaranteed content, so it is emptied explicitly.
        pending.clear();
        for (auto& answer : now) {
            answer();
        }
    }

    SignInStatus automaticStatus = SignInStatus::Success;
    SignInStatus manualStatus = SignInStatus::Success;
    // Codes handed out in order; none left gives an empty code.
    std::vector<std::string> codes;
    std::vector<std::string> requests;
    std::vector<std::function<void()>> pending;
    int activations = 0;

private:
    std::string Next() {
        std::string code = codes.front();
        codes.erase(codes.begin());
        return code;
    }
};

class SignInProvidersTest : public platform::task::FrameLoopFixture {
protected:
    // The check sits in the destructor so that every test of this fixture gets it without asking;
    // capture_ is still alive there because members are destroyed after the destructor body.
    ~SignInProvidersTest() override {
        for (const platform::log::LogMessage& message : capture_.Messages()) {
            for (const char* hidden : {"SECRET-", "SOCIAL-"}) {
                EXPECT_EQ(message.text.find(hidden), std::string::npos) << message.text;
            }
        }
    }

    // Drives a task to its end: each round first lets the caller deliver answers, then runs a
    // frame so that waiting code can go on. The limit of 100 frames turns a task that never
    // finishes into a failed expectation instead of an endless loop.
    template <typename T>
    T Run(platform::task::Task<T> task, const std::function<void()>& eachFrame) {
        for (int frame = 0; frame < 100 && !task.IsCompleted(); ++frame) {
            eachFrame();
            RunFrame();
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }

    ScopedLogCapture capture_;
};

TEST_F(SignInProvidersTest, GooglePlayGamesTriesTheSilentSignInThenItsOwnScreen) {
    struct Case {
        const char* name;
        Status automatic;
        Status manual;
        std::vector<std::string> codes;
        bool status;
        std::string token;
        std::string failure;
        std::vector<std::string> requests;
    };
    // The request lists pin down the order of the fallback. In the third case the silent sign-in
    // succeeds but its code is empty, so the manual screen is tried and a second code asked for;
    // only when that is empty too does the login fail with NoCodeText. In the last case both
    // statuses are refusals, so no code is requested and the message names the manual status,
    // InternalError.
    const std::vector<Case> cases = {
        {"silent",
         Status::Success,
         Status::Success,
         {"SECRET-CODE"},
         true,
         "SECRET-CODE",
         "",
         {"automatic", "code (fresh)"}},
        {"screen after a cancelled silent sign-in",
         Status::Canceled,
         Status::Success,
         {"SECRET-CODE"},
         true,
         "SECRET-CODE",
         "",
         {"automatic", "manual", "code (fresh)"}},
        {"no code either time",
         Status::Success,
         Status::Success,
         {},
         false,
         "",
         GooglePlayGamesAuthorization::NoCodeText,
         {"automatic", "code (fresh)", "manual", "code (fresh)"}},
        {"both refused",
         Status::Canceled,
         Status::InternalError,
         {},
         false,
         "",
         " Login Unsuccessful, Status: InternalError",
         {"automatic", "manual"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakePlayGames platform;
        platform.automaticStatus = c.automatic;
        platform.manualStatus = c.manual;
        platform.codes = c.codes;
        GooglePlayGamesAuthorization google(&platform);
        // Activation happens in the constructor, before any login is asked for.
        EXPECT_EQ(platform.activations, 1);
        const BaseAuthParams result = Run(google.LogIn(), [&] { platform.Deliver(); });
        EXPECT_EQ(result.Status, c.status);
        EXPECT_EQ(result.Token, c.token);
        // The player id is filled in for failed logins as well.
        EXPECT_EQ(result.Id, "SOCIAL-G-ID");
        EXPECT_EQ(ExceptionMessage(result.Exception), c.failure);
        EXPECT_EQ(platform.requests, c.requests);
    }
    EXPECT_TRUE(capture_.Contains("GooglePlayGames SignIn> state: Online auth"));
}

// The silent sign-in goes first even when forced, and LogOut() adds no request: the list still
// holds only the two from the login.
TEST_F(SignInProvidersTest, GooglePlayGamesForcedSignInIsTheSameAndLogOutOnlyLogs) {
    FakePlayGames platform;
    platform.codes = {"SECRET-CODE"};
    GooglePlayGamesAuthorization google(&platform);
    const BaseAuthParams result = Run(google.ForceLogIn(), [&] { platform.Deliver(); });
    EXPECT_TRUE(result.Status);
    google.LogOut();
    EXPECT_TRUE(capture_.Contains("GooglePlayGames SignIn> Nothing to do. Need to send request"));
    EXPECT_EQ(platform.requests, (std::vector<std::string>{"automatic", "code (fresh)"}));
}

// The Facebook SDK as the test sets it.
class FakeFacebook final : public IFacebookLoginSdk {
public:
    bool IsInitialized() const override { return initialized; }
    // Both callbacks are kept rather than called, so a test can finish the start-up at a chosen
    // moment, or more than once.
    void Init(std::function<void()> onInitialized, std::function<void(bool)> onHideGame) override {
        ++inits;
        initDone = std::move(onInitialized);
        hideGame = std::move(onHideGame);
    }
    void ActivateApp() override { ++activations; }
    void LogInWithReadPermissions(const std::vector<std::string>& asked,
                                  std::function<void(const LoginResult&)> onResult) override {
        permissions = asked;
        // One entry per login, so several can be open together and be answered in any order.
        answers.push_back(std::move(onResult));
    }
    void LogOut() override { ++logOuts; }

    bool initialized = false;
    int inits = 0;
    int activations = 0;
    int logOuts = 0;
    std::vector<std::string> permissions;
    std::function<void()> initDone;
    std::function<void(bool)> hideGame;
    std::vector<std::function<void(const LoginResult&)>> answers;
};

TEST_F(SignInProvidersTest, FacebookStartsTheSdkAndReportsTheActivation) {
    FakeFacebook running;
    // An SDK that is already running is not initialised again; the activation is reported straight
    // from the constructor.
    running.initialized = true;
    FbAuthorization alreadyStarted(&running);
    EXPECT_EQ(running.inits, 0);
    EXPECT_EQ(running.activations, 1);

    FakeFacebook sdk;
    FbAuthorization facebook(&sdk);
    ASSERT_EQ(sdk.inits, 1);
    EXPECT_EQ(sdk.activations, 0);
    // The callback can arrive while the SDK still says it is not initialised. That is logged as a
    // failure; after a second call with the flag set, exactly one activation has been reported.
    sdk.initDone();
    EXPECT_TRUE(capture_.Contains("<-- Failed to Initialize the Facebook SDK"));
    sdk.initialized = true;
    sdk.initDone();
    EXPECT_EQ(sdk.activations, 1);
    // The SDK's screens stop the game while they cover it.
    sdk.hideGame(false);
    EXPECT_EQ(platform::time::FrameClock::Current().TimeScale(), 0.0);
    sdk.hideGame(true);
    EXPECT_EQ(platform::time::FrameClock::Current().TimeScale(), 1.0);
}

TEST_F(SignInProvidersTest, FacebookAnswersWithTheAccountOrTheCancellation) {
    FakeFacebook sdk;
    sdk.initialized = true;
    FbAuthorization facebook(&sdk);

    platform::task::Task<BaseAuthParams> signedIn = facebook.LogIn();
    EXPECT_EQ(sdk.permissions, (std::vector<std::string>{"public_profile", "email"}));
    platform::task::Task<BaseAuthParams> cancelled = facebook.ForceLogIn();
    ASSERT_EQ(sdk.answers.size(), 2u);
    // Answered in reverse order to show that each callback completes its own task. An empty result
    // counts as a cancellation.
    sdk.answers[1]({});
    sdk.answers[0]({true, "SOCIAL-FB-ID", "SECRET-FB"});

    const BaseAuthParams account = signedIn.GetResult();
    EXPECT_TRUE(account.Status);
    EXPECT_EQ(account.Id, "SOCIAL-FB-ID");
    EXPECT_EQ(account.Token, "SECRET-FB");
    const BaseAuthParams closed = cancelled.GetResult();
    EXPECT_FALSE(closed.Status);
    EXPECT_EQ(ExceptionMessage(closed.Exception), FbAuthorization::CancelledText);

    facebook.LogOut();
    EXPECT_EQ(sdk.logOuts, 1);
}

TEST_F(SignInProvidersTest, WithoutThePlatformsServiceEveryProviderIsUnavailable) {
    FbAuthorization facebook(nullptr);
    GooglePlayGamesAuthorization google(nullptr);
    const std::pair<IAuthorization*, const char*> providers[] = {
        {&facebook, FbAuthorization::NotAvailableText},
        {&google, GooglePlayGamesAuthorization::NotAvailableText},
    };
    // Both ways to log in must give an already completed task, since no frame is run here, and
    // LogOut() and Dispose() must be callable without a service too.
    for (const auto& [provider, text] : providers) {
        for (bool forced : {false, true}) {
            platform::task::Task<BaseAuthParams> task = forced ? provider->ForceLogIn() : provider->LogIn();
            ASSERT_TRUE(task.IsCompleted());
            const BaseAuthParams result = task.GetResult();
            EXPECT_FALSE(result.Status);
            EXPECT_EQ(ExceptionMessage(result.Exception), text);
        }
        provider->LogOut();
        provider->Dispose();
    }
}

TEST(AuthorizationTypeExtensionsTest, EachProviderHasItsAnalyticsIdAndADevicePlayerNone) {
    ScopedLogCapture capture;
    EXPECT_EQ(AuthorizationTypeExtensions::ToAnalyticsId(AuthorizationType::Facebook), 1);
    EXPECT_EQ(AuthorizationTypeExtensions::ToAnalyticsId(AuthorizationType::Google), 2);
    EXPECT_EQ(AuthorizationTypeExtensions::ToAnalyticsId(AuthorizationType::AppleSignIn), 3);
    // Taken before the None call, this shows that the three known providers log nothing as an
    // error; None then adds exactly one and yields -1.
    EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
    EXPECT_EQ(AuthorizationTypeExtensions::ToAnalyticsId(AuthorizationType::None), -1);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains("Analytics error. Unexpected authorization type None", LogLevel::Error));
}

}  // namespace
}  // namespace tobrins::server
