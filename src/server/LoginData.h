#pragma once

#include <exception>

namespace tobrins::server {

// How a player's sign-in ended: whether it succeeded, and whether the server's progress was
// taken and the game reloaded with it.
struct LoginData {
    bool Success = false;
    bool ReloadingProgress = false;
    std::exception_ptr Exception;

    // The answer of a sign-in cut short by the manager's end: {false, false, a cancellation}.
    static LoginData CancelledResult();

    friend bool operator==(const LoginData&, const LoginData&) = default;
};

}  // namespace tobrins::server
