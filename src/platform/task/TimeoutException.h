#pragma once

#include <stdexcept>
#include <string>

namespace tobrins::platform::task {

// What every time-out is, whichever layer noticed it (a task's own limit, a transfer's limit in
// the HTTP layer): a caller that treats time-outs alike asks for this one. Not derived from
// std::exception, so that a time-out still has exactly one std::exception base.
class TimedOut {
public:
    virtual ~TimedOut() = default;
};

// Thrown when awaited work did not finish in time. Deliberately not an OperationCanceledException:
// a time-out is a failure the caller wants to see, a cancellation is a decision someone made.
class TimeoutException : public std::runtime_error, public TimedOut {
public:
    explicit TimeoutException(const std::string& message = "The operation has timed out.")
        : std::runtime_error(message) {}
};

}  // namespace tobrins::platform::task
