/*
 * Checks how AppleSignInAuthorization signs a player in, reuses or drops a stored credential and
 * reports failures, with a scripted fake in place of Apple's service. The fake notes each request
 * and queues its answer, which is delivered from Update, called by the provider as frames run. So
 * a test stores a credential if it needs one, builds the provider, runs frames to let the start-up
 * check finish, sets the answers and then runs a sign-in to its end. The records, the fake and the
 * log capture are shared by the steps of one test.
 */
#include "server/AppleSignInAuthorization.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/AppleCredential.h"
#include "platform/log/ScopedLogCapture.h"
#include "platform/task/FrameLoopFixture.h"
#include "server/IAppleAuthManager.h"
#include "server/SessionTestRecords.h"
#include "userdata/AppleSingInData.h"
#include "userdata/IAppleSingInDataProvider.h"

namespace tobrins::server {
namespace {

using platform::log::ScopedLogCapture;

std::vector<std::uint8_t> AppleTestBytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::shared_ptr<const common::SignInCredential> AppleIdWith(const std::string& user,
                                                            std::optional<std::string> token) {
    auto credential = std::make_shared<common::AppleIdCredential>();
    credential->user = user;
    if (token) {
        credential->identityToken = AppleTestBytes(*token);
    }
    return credential;
}

// One answer of the fake service: a credential, a state or an error.
struct AppleAnswer {
    std::shared_ptr<const common::SignInCredential> credential;
    std::optional<AppleCredentialState> state;
    // Looked at first: once it is set, the credential and the state of the same answer are
    // ignored.
    std::optional<AppleError> error;
};

// Sign in with Apple as the test sets it: each request is answered in the next Update.
class FakeAppleAuthManager final : public IAppleAuthManager {
public:
    // Kept so that a test can call it as Apple would. An empty function, which is what remains
    // after the provider's Dispose, makes revoked test false.
    void SetCredentialsRevokedCallback(std::function<void(const std::string&)> callback) override {
        revoked = std::move(callback);
    }
    void Update() override {
        ++updates;
        // The queue is emptied before any answer runs, because an answer may lead to a new
        // request. A failed quick login, for example, brings on the sheet request; that one lands
        // in the fresh queue and waits for a later Update instead of growing the vector this loop
        // walks.
        std::vector<std::function<void()>> now = std::move(pending);
        pending.clear();
        for (auto& answer : now) {
            answer();
        }
    }
    void GetCredentialState(const std::string& userId, std::function<void(AppleCredentialState)> onState,
                            ErrorCallback onError) override {
        requests.push_back("state " + userId);
        const AppleAnswer answer = stateAnswer;
        pending.push_back([answer, onState, onError] {
            if (answer.error) {
                onError(*answer.error);
            } else {
                onState(answer.state.value_or(AppleCredentialState::Authorized));
            }
        });
    }
    void QuickLogin(CredentialCallback onCredential, ErrorCallback onError) override {
        requests.push_back("quick");
        Answer(quickAnswer, onCredential, onError);
    }
    void LoginWithAppleId(CredentialCallback onCredential, ErrorCallback onError) override {
        requests.push_back("sheet");
        Answer(sheetAnswer, onCredential, onError);
    }

    // Unless a test says otherwise, Apple accepts a stored credential, the quick login fails and
    // the sheet is closed, so a sign-in with nothing stored goes through both requests and fails.
    AppleAnswer stateAnswer{nullptr, AppleCredentialState::Authorized, std::nullopt};
    AppleAnswer quickAnswer{nullptr, std::nullopt,
                            AppleError{AppleAuthorizationErrorCode::Failed, "no credential"}};
    AppleAnswer sheetAnswer{nullptr, std::nullopt,
                            AppleError{AppleAuthorizationErrorCode::Canceled, "closed"}};
    std::vector<std::string> requests;
    std::vector<std::function<void()>> pending;
    std::function<void(const std::string&)> revoked;
    int updates = 0;

private:
    void Answer(const AppleAnswer& answer, const CredentialCallback& onCredential,
                const ErrorCallback& onError) {
        // The lambda captures the answer and both callbacks by value, because the parameters they
        // come from may be gone by the time it runs in a later Update.
        pending.push_back([answer, onCredential, onError] {
            if (answer.error) {
                onError(*answer.error);
            } else {
                onCredential(answer.credential);
            }
        });
    }
};

class AppleSignInTestRecords final : public userdata::IAppleSingInDataProvider {
public:
    userdata::IUserDataProxy<userdata::AppleSingInData>& AppleSingInData() override { return apple; }
    testing::SessionTestProxy<userdata::AppleSingInData> apple;
};

class AppleSignInAuthorizationTest : public platform::task::FrameLoopFixture {
protected:
    // Runs for every test of this fixture, after the test body has destroyed its local provider
    // and while capture_ is still alive, so lines logged during that destruction are checked too.
    // It works because the test tokens start with SECRET- and the account id is apple-user.
    ~AppleSignInAuthorizationTest() override {
        // Neither a credential nor the account's user id reaches the log.
        for (const platform::log::LogMessage& message : capture_.Messages()) {
            for (const char* hidden : {"SECRET-", "apple-user"}) {
                EXPECT_EQ(message.text.find(hidden), std::string::npos) << message.text;
            }
        }
    }

    void Store(const std::string& user, const std::string& token) {
        common::AppleIdCredential credential;
        credential.user = user;
        credential.identityToken = AppleTestBytes(token);
        records_.apple.ReadWrite().TrySetCredential(credential);
    }
    const userdata::AppleSingInData::ReadOnly& Stored() const { return records_.apple.ReadOnly(); }

    // Runs frames until the task is done, at most 50, so a sign-in that does not end fails the
    // test instead of hanging it.
    template <typename T>
    T Run(platform::task::Task<T> task) {
        for (int frame = 0; frame < 50 && !task.IsCompleted(); ++frame) {
            RunFrame();
        }
        // EXPECT and not ASSERT, since the ASSERT macros return without a value and cannot be used
        // in a function that returns T.
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }
    // Rethrows to read the text of the exception. The result must hold one, because rethrowing a
    // null exception_ptr is undefined.
    std::string Message(const BaseAuthParams& result) const {
        try {
            std::rethrow_exception(result.Exception);
        } catch (const std::exception& exception) {
            return exception.what();
        }
    }

    ScopedLogCapture capture_;
    AppleSignInTestRecords records_;
    FakeAppleAuthManager apple_;
};

TEST_F(AppleSignInAuthorizationTest, WithoutSignInWithAppleNothingRunsAndEverySignInFails) {
    AppleSignInAuthorization provider(records_, nullptr);
    EXPECT_FALSE(provider.IsAvailable());
    EXPECT_TRUE(AppleSignInAuthorization(records_, &apple_).IsAvailable());
    for (bool forced : {false, true}) {
        const BaseAuthParams result = Run(forced ? provider.ForceLogIn() : provider.LogIn());
        EXPECT_FALSE(result.Status);
        EXPECT_EQ(Message(result), AppleSignInAuthorization::NotSupportedText);
    }
    RunFrames(3);
    // The temporary provider above was given apple_ but is destroyed within its own statement, so
    // zero updates also shows that a destroyed provider is no longer pumped.
    EXPECT_EQ(apple_.updates, 0);
}

TEST_F(AppleSignInAuthorizationTest, AStoredCredentialThatAppleStillAcceptsIsReusedAndLogOutKeepsIt) {
    Store("apple-user", "SECRET-STORED");
    AppleSignInAuthorization provider(records_, &apple_);
    RunFrames(2);
    for (AppleCredentialState state : {AppleCredentialState::Authorized, AppleCredentialState::Transferred}) {
        apple_.stateAnswer.state = state;
        apple_.requests.clear();
        // Logging out first shows that it leaves the stored credential in place: LogIn then needs
        // one state request and no quick login.
        provider.LogOut();
        const BaseAuthParams result = Run(provider.LogIn());
        EXPECT_TRUE(result.Status);
        EXPECT_EQ(result.Token, "SECRET-STORED");
        EXPECT_EQ(result.Id, "apple-user");
        EXPECT_EQ(apple_.requests, (std::vector<std::string>{"state apple-user"}));
    }
    EXPECT_TRUE(capture_.Contains("Apple Sign In> Log out ... nothing happened"));
}

TEST_F(AppleSignInAuthorizationTest, ACredentialAppleNoLongerKnowsIsClearedAtStartUp) {
    for (AppleCredentialState state : {AppleCredentialState::Revoked, AppleCredentialState::NotFound}) {
        Store("apple-user", "SECRET-STORED");
        apple_.stateAnswer.state = state;
        apple_.requests.clear();
        const int saves = records_.apple.requestedSaves;
        AppleSignInAuthorization provider(records_, &apple_);
        RunFrames(2);
        EXPECT_FALSE(Stored().HasAppleUserId());
        EXPECT_TRUE(Stored().IdentityToken().empty());
        EXPECT_EQ(records_.apple.requestedSaves, saves + 1);
        // Nothing stored: the next sign-in goes to Apple at once.
        apple_.quickAnswer = {AppleIdWith("apple-user", "SECRET-QUICK"), std::nullopt, std::nullopt};
        const BaseAuthParams result = Run(provider.LogIn());
        EXPECT_TRUE(result.Status);
        EXPECT_EQ(result.Token, "SECRET-QUICK");
        EXPECT_EQ(apple_.requests, (std::vector<std::string>{"state apple-user", "quick"}));
        // Puts the failing quick login back and empties the records, which the sign-in above has
        // filled, so both states start from the same set-up.
        apple_.quickAnswer = {};
        apple_.quickAnswer.error = AppleError{AppleAuthorizationErrorCode::Failed, "no credential"};
        records_.apple.ReadWrite().ClearCredential();
    }
}

TEST_F(AppleSignInAuthorizationTest, AFailedStateCheckKeepsTheCredentialButAsksAppleAgain) {
    Store("apple-user", "SECRET-STORED");
    // An error tells nothing about the credential, so start-up keeps it. LogIn still does not hand
    // it out unconfirmed: its own state check fails too, and it goes on to the quick login.
    apple_.stateAnswer = {nullptr, std::nullopt, AppleError{AppleAuthorizationErrorCode::Unknown, "offline"}};
    AppleSignInAuthorization provider(records_, &apple_);
    RunFrames(2);
    EXPECT_EQ(Stored().IdentityToken(), "SECRET-STORED");
    EXPECT_TRUE(capture_.Contains("Apple Sign In> Error while trying to get credential state"));

    apple_.requests.clear();
    apple_.quickAnswer = {AppleIdWith("apple-user", "SECRET-FRESH"), std::nullopt, std::nullopt};
    const BaseAuthParams result = Run(provider.LogIn());
    EXPECT_TRUE(result.Status);
    EXPECT_EQ(result.Token, "SECRET-FRESH");
    EXPECT_EQ(apple_.requests, (std::vector<std::string>{"state apple-user", "quick"}));
    EXPECT_GE(records_.apple.forcedSaves, 1);
}

TEST_F(AppleSignInAuthorizationTest, AForcedSignInAsksAppleEvenWithAValidCredential) {
    Store("apple-user", "SECRET-STORED");
    AppleSignInAuthorization provider(records_, &apple_);
    RunFrames(2);
    // Drops the start-up state request. The list below then shows that the forced sign-in does not
    // ask for the state at all.
    apple_.requests.clear();
    apple_.quickAnswer = {AppleIdWith("apple-user", "SECRET-FRESH"), std::nullopt, std::nullopt};
    const BaseAuthParams result = Run(provider.ForceLogIn());
    EXPECT_TRUE(result.Status);
    EXPECT_EQ(result.Token, "SECRET-FRESH");
    EXPECT_EQ(apple_.requests, (std::vector<std::string>{"quick"}));
}

TEST_F(AppleSignInAuthorizationTest, TheSheetRunsWhenTheQuickLoginFailsAndItsOutcomeIsTheAnswer) {
    AppleSignInAuthorization provider(records_, &apple_);
    // The player closes Apple's sheet.
    BaseAuthParams result = Run(provider.LogIn());
    EXPECT_FALSE(result.Status);
    // The text comes from the sheet's error, not from the quick login's error that came before it.
    EXPECT_EQ(Message(result), "Apple failed Code: Canceled Error: closed");
    EXPECT_EQ(apple_.requests, (std::vector<std::string>{"quick", "sheet"}));

    apple_.sheetAnswer = {AppleIdWith("apple-user", "SECRET-SHEET"), std::nullopt, std::nullopt};
    result = Run(provider.LogIn());
    EXPECT_TRUE(result.Status);
    EXPECT_EQ(result.Id, "apple-user");
    EXPECT_EQ(result.Token, "SECRET-SHEET");
    EXPECT_EQ(Stored().IdentityToken(), "SECRET-SHEET");
}

TEST_F(AppleSignInAuthorizationTest, ALoginWithoutAnIdentityTokenNeverAnswersWithTheOldOne) {
    struct Case {
        const char* name;
        std::shared_ptr<const common::SignInCredential> quick;
        std::shared_ptr<const common::SignInCredential> sheet;
    };
    // A password credential names the same user but is not an Apple ID credential, so it must not
    // count as a sign-in.
    auto other = std::make_shared<common::PasswordCredential>();
    other->user = "apple-user";
    const Case cases[] = {
        {"Apple ID credentials without a token", AppleIdWith("apple-user", std::nullopt),
         AppleIdWith("apple-user", std::nullopt)},
        {"another kind of credential", other, other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store("apple-user", "SECRET-OLD");
        AppleSignInAuthorization provider(records_, &apple_);
        RunFrames(2);
        apple_.quickAnswer = {c.quick, std::nullopt, std::nullopt};
        apple_.sheetAnswer = {c.sheet, std::nullopt, std::nullopt};
        // Forced, because LogIn would find the stored credential accepted and answer with
        // SECRET-OLD without asking for a new one.
        const BaseAuthParams result = Run(provider.ForceLogIn());
        EXPECT_FALSE(result.Status);
        EXPECT_TRUE(result.Token.empty());
        // The old token is emptied while the user id stays, so a later sign-in cannot be answered
        // with the old token.
        EXPECT_EQ(Stored().IdentityToken(), "");
        EXPECT_EQ(Stored().AppleUserId(), "apple-user");
    }
}

TEST_F(AppleSignInAuthorizationTest, ARevocationWhileTheGameRunsClearsTheCredential) {
    Store("apple-user", "SECRET-STORED");
    {
        AppleSignInAuthorization provider(records_, &apple_);
        RunFrames(2);
        // Calling an empty std::function throws, so the test stops here if the provider has not
        // registered its callback.
        ASSERT_TRUE(apple_.revoked);
        apple_.revoked("revoked in settings");
        EXPECT_FALSE(Stored().HasAppleUserId());
        const int updates = apple_.updates;
        provider.Dispose();
        RunFrames(3);
        // Disposed: no more pumping, and no callback into it.
        EXPECT_EQ(apple_.updates, updates);
        EXPECT_FALSE(apple_.revoked);
    }
}

}  // namespace
}  // namespace tobrins::server
