#pragma once

#include <string>
#include <utility>

#include <fmt/format.h>

#include "platform/log/Logger.h"

namespace tobrins::platform::log {

// Records for someone chasing a fault, too many or too detailed for a plain run: left out until a
// run asks for them, then written as log-level messages with the prefix "Debug> ".
class DebugLog {
public:
    static void SetEnabled(bool enabled);
    // Asked for, and the filter lets log-level messages through.
    static bool IsEnabled();

    template <typename... Args>
    static void Write(fmt::format_string<Args...> format, Args&&... args) {
        if (IsEnabled()) {
            Logger::Write(LogLevel::Log, "Debug> " + fmt::format(format, std::forward<Args>(args)...));
        }
    }
};

}  // namespace tobrins::platform::log
