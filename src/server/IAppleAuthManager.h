#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/AppleCredential.h"

namespace tobrins::server {

// What Apple says of a stored user id.
enum class AppleCredentialState : std::int32_t {
    Revoked = 0,
    Authorized = 1,
    NotFound = 2,
    Transferred = 3,
};

enum class AppleAuthorizationErrorCode : std::int32_t {
    Unknown = 1000,
    Canceled = 1001,
    InvalidResponse = 1002,
    NotHandled = 1003,
    Failed = 1004,
};

struct AppleError {
    AppleAuthorizationErrorCode Code = AppleAuthorizationErrorCode::Unknown;
    std::string Text;
};

// The platform's Sign in with Apple service, where the platform has one. Each request calls
// exactly one of its two callbacks, on the main thread, from inside Update.
class IAppleAuthManager {
public:
    using CredentialCallback = std::function<void(std::shared_ptr<const common::SignInCredential>)>;
    using ErrorCallback = std::function<void(const AppleError&)>;

    virtual ~IAppleAuthManager() = default;

    // Called when Apple revokes the credential while the game runs, with Apple's text.
    virtual void SetCredentialsRevokedCallback(std::function<void(const std::string&)> callback) = 0;
    // Delivers the pending callbacks; once a frame.
    virtual void Update() = 0;
    virtual void GetCredentialState(const std::string& appleUserId,
                                    std::function<void(AppleCredentialState)> onState,
                                    ErrorCallback onError) = 0;
    // Reuses a credential the device already has, without showing Apple's sheet.
    virtual void QuickLogin(CredentialCallback onCredential, ErrorCallback onError) = 0;
    // Shows Apple's sheet asking for the full name and the e-mail.
    virtual void LoginWithAppleId(CredentialCallback onCredential, ErrorCallback onError) = 0;
};

}  // namespace tobrins::server
