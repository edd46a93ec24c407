#pragma once

#include <string>

#include "platform/http/HttpRequestException.h"

namespace tobrins::platform::http {

// The answer's body was longer than the client takes; the transfer was stopped at the limit and
// nothing of the body is kept.
class HttpAnswerTooLargeException : public HttpRequestException {
public:
    explicit HttpAnswerTooLargeException(const std::string& message) : HttpRequestException(message) {}
};

}  // namespace tobrins::platform::http
