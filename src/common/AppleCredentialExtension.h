#pragma once

#include <string>

#include "common/AppleCredential.h"

namespace tobrins::common {

struct AppleCredentialExtension {
    // A multi-line description of a received credential for the sign-in log lines; null means
    // none was received. Log text reaches analytics and the feedback form, so it never holds a
    // password, a token, a code or the player's e-mail and name in the clear: those show only
    // their first character ("j***@e***", "J*** A***").
    static std::string GetInfo(const SignInCredential* receivedCredential);
};

}  // namespace tobrins::common
