#pragma once

#include <exception>
#include <string>

namespace tobrins::server {

// What a sign-in provider answers: the account id at the provider and the credential that the
// game server checks. Token is a credential: it is never logged nor shown.
struct BaseAuthParams {
    // False until a sign-in succeeded.
    bool Status = false;
    std::string Id;
    std::string Token;
    // Why the sign-in failed, or nothing.
    std::exception_ptr Exception;
};

}  // namespace tobrins::server
