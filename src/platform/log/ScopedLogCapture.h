#pragma once

#include <string_view>
#include <vector>

#include "platform/log/Logger.h"

namespace tobrins::platform::log {

// Collects every message logged while it lives, and keeps them off stderr unless asked.
// Meant for tests that check what a failure logs.
class ScopedLogCapture {
public:
    explicit ScopedLogCapture(bool echo = false);
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    const std::vector<LogMessage>& Messages() const { return messages_; }
    // Number of messages at exactly this level.
    std::size_t Count(LogLevel level) const;
    // Whether any message of at least this level contains the text.
    bool Contains(std::string_view text, LogLevel atLeast = LogLevel::Log) const;
    void Clear() { messages_.clear(); }

private:
    std::vector<LogMessage> messages_;
    Logger::Sink previousSink_;
    LogLevel previousFilter_;
};

}  // namespace tobrins::platform::log
