#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tobrins::server {

// The Facebook SDK's login, where the platform has it. Callbacks come on the main thread.
class IFacebookLoginSdk {
public:
    struct LoginResult {
        bool IsLoggedIn = false;
        // The Facebook user id and the access token's text, when logged in.
        std::string UserId;
        std::string TokenString;
    };

    virtual ~IFacebookLoginSdk() = default;

    virtual bool IsInitialized() const = 0;
    // `onInitialized` once the SDK started (or failed to); `onHideGame` with true when the SDK's
    // screens show the game again, false when they hide it.
    virtual void Init(std::function<void()> onInitialized,
                      std::function<void(bool isGameShown)> onHideGame) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const LoginResult&)> onResult) = 0;
    virtual void LogOut() = 0;
};

}  // namespace tobrins::server
