#pragma once

#include <string>

#include "platform/log/LogLevel.h"

namespace tobrins::platform::log {

struct LogMessage {
    LogLevel level = LogLevel::Log;
    std::string text;
    // For exceptions: the exception's type and what(), kept apart from the context text.
    std::string details;
};

}  // namespace tobrins::platform::log
