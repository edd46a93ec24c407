#pragma once

#include <functional>
#include <string>

namespace tobrins::server {

// The Google Play Games platform, where the device has it. Callbacks come on the main thread.
class IPlayGamesPlatform {
public:
    enum class SignInStatus {
        Success,
        InternalError,
        Canceled,
    };

    virtual ~IPlayGamesPlatform() = default;

    // Makes Play Games the game's social platform.
    virtual void Activate() = 0;
    // The silent sign-in, or (manual) the platform's own sign-in screen.
    virtual void Authenticate(bool manual, std::function<void(SignInStatus)> onStatus) = 0;
    // A one-time code with which the game server reaches the player's account; empty when none.
    virtual void RequestServerSideAccess(bool forceRefreshToken,
                                         std::function<void(const std::string& code)> onCode) = 0;
    virtual std::string LocalUserId() const = 0;
    virtual std::string LocalUserName() const = 0;
    virtual std::string LocalUserState() const = 0;
    virtual bool IsAuthenticated() const = 0;
};

}  // namespace tobrins::server
