#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tobrins::common {

// The credentials that the Sign in with Apple service hands over, as far as the game's sign-in
// diagnostics read them.

// How sure the service is that the account belongs to a real person.
enum class RealUserStatus : std::int32_t {
    Unsupported = 0,
    Unknown = 1,
    LikelyReal = 2,
};

struct PersonNameParts {
    std::string namePrefix;
    std::string givenName;
    std::string middleName;
    std::string familyName;
    std::string nameSuffix;
    std::string nickname;
};

struct PersonName : PersonNameParts {
    // How the name is pronounced, when the player gave it.
    std::optional<PersonNameParts> phoneticRepresentation;
};

// Any credential; one of an unknown kind carries only its user.
struct SignInCredential {
    virtual ~SignInCredential() = default;

    std::string user;
};

struct AppleIdCredential : SignInCredential {
    RealUserStatus realUserStatus = RealUserStatus::Unknown;
    std::optional<std::string> state;
    std::optional<std::vector<std::uint8_t>> identityToken;
    std::optional<std::vector<std::uint8_t>> authorizationCode;
    std::optional<std::vector<std::string>> authorizedScopes;
    // The service sends these two only on the first sign-up.
    std::optional<std::string> email;
    std::optional<PersonName> fullName;
};

// A user name and password from the device's keychain.
struct PasswordCredential : SignInCredential {
    std::string password;
};

}  // namespace tobrins::common
