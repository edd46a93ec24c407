#pragma once

#include <string>

#include "platform/json/Value.h"
#include "server/Error.h"

namespace tobrins::server {

// What is known of a request the server failed inside: kept with the failure for the logs, never
// read from or written to the wire itself.
struct InternalServerExceptionData {
    std::string Group;
    platform::json::Value Request;
    server::Error Error;
    std::string Uri;
};

}  // namespace tobrins::server
