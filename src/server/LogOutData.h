#pragma once

#include <exception>

namespace tobrins::server {

// How a sign-out ended; a failed step gives no exception, a sign-out cut short by the manager's
// end gives a cancellation.
struct LogOutData {
    bool Success = false;
    std::exception_ptr Exception;

    static LogOutData CancelledResult();

    friend bool operator==(const LogOutData&, const LogOutData&) = default;
};

}  // namespace tobrins::server
