#pragma once

#include <string_view>

namespace tobrins::platform::log {

// Ordered by severity: a filter set to Warning lets Warning, Error and Exception through.
enum class LogLevel { Log = 0, Warning = 1, Error = 2, Exception = 3 };

std::string_view ToString(LogLevel level);

}  // namespace tobrins::platform::log
