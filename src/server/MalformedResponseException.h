#pragma once

#include <stdexcept>
#include <string>

#include "common/ExceptionData.h"

namespace tobrins::server {

// A success status whose body is not a readable response: not JSON by its content type
// ("Server response object is null"), truncated or malformed JSON, or JSON of another shape.
class MalformedResponseException : public std::runtime_error, public common::ExceptionData {
public:
    explicit MalformedResponseException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tobrins::server
