#pragma once

#include <exception>
#include <string>

namespace tobrins::platform::log {

// A caught failure's own text for a log line: what() of a standard exception, "unknown failure"
// for anything else, and nothing when there is no failure.
std::string ExceptionMessage(const std::exception_ptr& failure);

}  // namespace tobrins::platform::log
