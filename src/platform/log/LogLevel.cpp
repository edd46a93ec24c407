/*
 * Gives each log level a fixed lower-case name, and "unknown" to a number cast to the enumeration
 * without matching one.
 */
#include "platform/log/LogLevel.h"

namespace tobrins::platform::log {

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Log:
            return "log";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
        case LogLevel::Exception:
            return "exception";
    }
    return "unknown";
}

}  // namespace tobrins::platform::log
