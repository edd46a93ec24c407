#include "userdata/AppleSignInCredential.h"

#include "platform/reflect/InstantiateType.h"

#include <utility>

#include "userdata/CredentialJson.h"
#include "userdata/CredentialSealer.h"

namespace tobrins::userdata {

void AppleSignInCredential::Describe(platform::reflect::TypeBuilder<AppleSignInCredential>& type) {
    // All properties, so that the byte members keep their place between the texts.
    type.Name("AppleSignInCredential")
        .Property("AppleUserId", &AppleSignInCredential::AppleUserId)
        .Key("appleUserId")
        .Property(
            "IdentityToken",
            [](const AppleSignInCredential& credential) { return credential.IdentityTokenString(); },
            [](AppleSignInCredential& credential, std::string bytes) {
                credential.IdentityToken.assign(bytes.begin(), bytes.end());
            })
        .Key("identityToken")
        .With(CredentialJson::Bytes("identityToken", CredentialSealer::Default()))
        .Property(
            "AuthorizationCode",
            [](const AppleSignInCredential& credential) { return credential.AuthorizationCodeString(); },
            [](AppleSignInCredential& credential, std::string bytes) {
                credential.AuthorizationCode.assign(bytes.begin(), bytes.end());
            })
        .Key("authorizationCode")
        .With(CredentialJson::Bytes("authorizationCode", CredentialSealer::Default()))
        .Property("Name", &AppleSignInCredential::Name)
        .Key("name")
        .Property("Email", &AppleSignInCredential::Email)
        .Key("email");
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::AppleSignInCredential)
