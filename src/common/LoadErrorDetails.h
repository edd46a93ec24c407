#pragma once

#include <exception>
#include <string>

namespace tobrins::common {

// The text an asset service logs for a failed load: type, message and stack trace of the
// innermost error that the failure carries.
struct LoadErrorDetails {
    // "No exception provided." for no error at all.
    static std::string GetDetailedMessage(std::exception_ptr exception);
};

}  // namespace tobrins::common
