#pragma once

#include <string>

#include "common/AppleCredential.h"

namespace tobrins::common {

struct AppleCredentialExtension {
    // A multi-line description of a received credential for the sign-in log lines; null means
    // none was received. Log text reaches analytics and the feedback form, so it never holds the
    // account's user id or user name, a password, a token, a code or the player's e-mail and name
    // in the clear: the e-mail and the name show only their first characters ("j***@e***",
    // "J*** A***").
    static std::string GetInfo(const SignInCredential* receivedCredential);
};

}  // namespace tobrins::common
