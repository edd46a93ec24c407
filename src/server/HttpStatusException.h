#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "common/ExceptionData.h"

namespace tobrins::server {

// The game server answered with a status that is neither success (200) nor a server error (400).
class HttpStatusException : public std::runtime_error, public common::ExceptionData {
public:
    // "Unexpected http status 503 ServiceUnavailable received".
    explicit HttpStatusException(int status);

    int Status() const noexcept { return status_; }

    // The status's standard name without blanks ("ServiceUnavailable"), its number when unknown.
    static std::string StatusName(int status);

private:
    int status_;
};

}  // namespace tobrins::server
