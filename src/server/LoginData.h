#pragma once

#include <exception>

namespace tobrins::server {

// How a player's sign-in ended: whether it succeeded, whether the server's progress was taken and
// the game reloaded with it, and whether the account is now the one in use. A sign-in whose player
// kept the local progress over the account's succeeds without being stored: the device goes on
// with the account it had.
struct LoginData {
    bool Success = false;
    bool ReloadingProgress = false;
    std::exception_ptr Exception;
    bool Stored = false;

    // The answer of a sign-in cut short by the manager's end: {false, false, a cancellation}.
    static LoginData CancelledResult();

    friend bool operator==(const LoginData&, const LoginData&) = default;
};

}  // namespace tobrins::server
