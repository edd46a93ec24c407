/*
 * Keeps the process-wide debug switch in an atomic, so threads may set and read it concurrently.
 */
#include "platform/log/DebugLog.h"

#include <atomic>

namespace tobrins::platform::log {

namespace {

std::atomic<bool> enabled{false};

}  // namespace

void DebugLog::SetEnabled(bool value) {
    enabled.store(value);
}

bool DebugLog::IsEnabled() {
    return enabled.load() && Logger::IsEnabled(LogLevel::Log);
}

}  // namespace tobrins::platform::log
