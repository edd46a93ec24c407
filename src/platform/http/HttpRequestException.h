#pragma once

#include <stdexcept>
#include <string>

namespace tobrins::platform::http {

// The request got no answer: no route to the host, a refused or dropped connection, a TLS failure.
class HttpRequestException : public std::runtime_error {
public:
    explicit HttpRequestException(const std::string& message) : std::runtime_error(message) {}
};

// No whole answer came within the request's time-out.
class HttpTimeoutException : public HttpRequestException {
public:
    explicit HttpTimeoutException(const std::string& message) : HttpRequestException(message) {}
};

}  // namespace tobrins::platform::http
