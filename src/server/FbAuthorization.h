#pragma once

#include "platform/task/Task.h"
#include "server/IAuthorization.h"

namespace tobrins::server {

class IFacebookLoginSdk;

// The Facebook sign-in provider: the player's Facebook user id and access token.
class FbAuthorization final : public IAuthorization {
public:
    static constexpr const char* CancelledText = "User cancelled login";
    static constexpr const char* NotAvailableText = "Facebook sign-in is not available on this platform";

    // `sdk` is null where the platform has no Facebook SDK: every sign-in then fails.
    explicit FbAuthorization(IFacebookLoginSdk* sdk);

    platform::task::Task<BaseAuthParams> LogIn() override;
    void LogOut() override;
    // The same as LogIn: the SDK asks the player only when it must.
    platform::task::Task<BaseAuthParams> ForceLogIn() override;
    void Dispose() override {}

private:
    IFacebookLoginSdk* sdk_;
};

}  // namespace tobrins::server
