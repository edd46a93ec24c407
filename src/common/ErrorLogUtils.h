#pragma once

#include <string>
#include <utility>

#include "platform/log/Logger.h"

namespace tobrins::common {

struct ErrorLogUtils {
    // Logs the message as an error and hands the value through, for fallbacks in one expression.
    template <typename T>
    static T WithLogError(T value, const std::string& message) {
        platform::log::Logger::Write(platform::log::LogLevel::Error, message);
        return value;
    }
};

}  // namespace tobrins::common
