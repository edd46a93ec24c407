#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "server/IAuthorization.h"

namespace tobrins::common {
struct SignInCredential;
}
namespace tobrins::userdata {
class IAppleSingInDataProvider;
}

namespace tobrins::server {

class IAppleAuthManager;

// The Sign in with Apple provider. The last credential is kept in the Apple sign-in record, so
// that a later start reuses it without showing Apple's sheet while Apple still accepts it.
class AppleSignInAuthorization final : public IAuthorization {
public:
    static constexpr const char* NotSupportedText =
        "The current platform dose Not supports Sign In With Apple";

    // `service` is null where the platform has no Sign in with Apple: every sign-in then fails and
    // nothing runs per frame.
    AppleSignInAuthorization(userdata::IAppleSingInDataProvider& records, IAppleAuthManager* service);
    ~AppleSignInAuthorization() override;
    AppleSignInAuthorization(const AppleSignInAuthorization&) = delete;
    AppleSignInAuthorization& operator=(const AppleSignInAuthorization&) = delete;

    platform::task::Task<BaseAuthParams> LogIn() override;
    void LogOut() override;
    platform::task::Task<BaseAuthParams> ForceLogIn() override;
    void Dispose() override;
    // Where the platform has Sign in with Apple.
    bool IsAvailable() const override { return service_ != nullptr; }

    // Whether the stored credential needs no new login: false without a stored id.
    platform::task::Task<bool> CheckAuthorizedStatus();

private:
    struct Completion;

    platform::task::Task<bool> CheckCredentialStatus(std::string appleUserId);
    platform::task::Task<bool> QuickLogin();
    platform::task::Task<BaseAuthParams> SignInWithApple();
    platform::task::Task<> Pump(platform::task::CancellationToken token);
    platform::task::Task<> Wait(std::shared_ptr<Completion> completion);
    // Takes what a login received; false when it carried no identity token, which also drops a
    // token stored before, so that an answer never carries a stale one.
    bool StoreCredential(const common::SignInCredential* credential);
    BaseAuthParams AnswerFromRecord() const;
    void ClearCredential();

    userdata::IAppleSingInDataProvider& records_;
    IAppleAuthManager* service_;
    platform::task::CancellationTokenSource disposal_;
    std::optional<platform::task::Task<>> pump_;
    std::optional<platform::task::Task<bool>> startupCheck_;
};

}  // namespace tobrins::server
