#pragma once

#include "platform/reactive/IDisposable.h"
#include "platform/task/Task.h"
#include "server/BaseAuthParams.h"

namespace tobrins::server {

// One sign-in provider (Facebook, Sign in with Apple, Google Play Games). A failed sign-in is an
// answer with Status false and the reason, never a throw.
class IAuthorization : public platform::reactive::IDisposable {
public:
    // May reuse a sign-in the provider remembers.
    virtual platform::task::Task<BaseAuthParams> LogIn() = 0;
    virtual void LogOut() = 0;
    // Obtains a fresh credential, without asking the player again where the provider allows it.
    virtual platform::task::Task<BaseAuthParams> ForceLogIn() = 0;
    // Whether this platform offers the provider's sign-in at all; one that does not answers every
    // sign-in as not available, and the game does not offer it.
    virtual bool IsAvailable() const { return true; }
};

}  // namespace tobrins::server
