#pragma once

#include <stdexcept>
#include <string>

namespace tobrins::platform::task {

// Thrown when awaited work did not finish in time. Deliberately not an OperationCanceledException:
// a time-out is a failure the caller wants to see, a cancellation is a decision someone made.
class TimeoutException : public std::runtime_error {
public:
    explicit TimeoutException(const std::string& message = "The operation has timed out.")
        : std::runtime_error(message) {}
};

}  // namespace tobrins::platform::task
