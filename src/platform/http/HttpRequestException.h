#pragma once

#include <stdexcept>
#include <string>

#include "platform/task/TimeoutException.h"

namespace tobrins::platform::http {

// The request got no answer: no route to the host, a refused or dropped connection, a TLS failure.
class HttpRequestException : public std::runtime_error {
public:
    explicit HttpRequestException(const std::string& message) : std::runtime_error(message) {}
};

// No whole answer came within the request's time-out; a time-out like any other to those that
// handle time-outs alike.
class HttpTimeoutException : public HttpRequestException, public task::TimedOut {
public:
    explicit HttpTimeoutException(const std::string& message) : HttpRequestException(message) {}
};

}  // namespace tobrins::platform::http
