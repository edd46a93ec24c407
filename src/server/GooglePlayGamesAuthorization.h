#pragma once

#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "server/IAuthorization.h"

namespace tobrins::server {

class IPlayGamesPlatform;

// The Google Play Games sign-in provider: the local user's id and a one-time server code.
class GooglePlayGamesAuthorization final : public IAuthorization {
public:
    static constexpr const char* NoCodeText = "Failed to retrieve Google play games authorization code";
    static constexpr const char* NotAvailableText =
        "Google Play Games sign-in is not available on this platform";

    // `platform` is null where the device has no Play Games: every sign-in then fails.
    explicit GooglePlayGamesAuthorization(IPlayGamesPlatform* platform);

    // The silent sign-in, and the platform's sign-in screen when that fails.
    platform::task::Task<BaseAuthParams> LogIn() override;
    void LogOut() override;
    platform::task::Task<BaseAuthParams> ForceLogIn() override;
    // Ends a sign-in that still waits for the platform.
    void Dispose() override { disposal_.Cancel(); }

private:
    platform::task::Task<BaseAuthParams> Attempt(bool manual);

    IPlayGamesPlatform* platform_;
    platform::task::CancellationTokenSource disposal_;
};

}  // namespace tobrins::server
