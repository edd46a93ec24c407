#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::userdata {

// The last Apple sign-in credential, as kept in "appleSignIn.json". The identity token and the
// authorization code are credentials: sealed in the file, never shown.
struct AppleSignInCredential {
    std::string AppleUserId;
    // UTF-8 bytes of texts, as the provider returned them.
    std::vector<std::uint8_t> IdentityToken;
    std::vector<std::uint8_t> AuthorizationCode;
    // The full name, formatted.
    std::string Name;
    std::string Email;

    std::string IdentityTokenString() const { return {IdentityToken.begin(), IdentityToken.end()}; }
    std::string AuthorizationCodeString() const {
        return {AuthorizationCode.begin(), AuthorizationCode.end()};
    }

    friend bool operator==(const AppleSignInCredential&, const AppleSignInCredential&) = default;

    static void Describe(platform::reflect::TypeBuilder<AppleSignInCredential>& type);
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::AppleSignInCredential)
