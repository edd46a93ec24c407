/*
 * Swaps the logger's sink and filter on construction and puts both back on destruction, storing
 * the messages that arrive between. Nested captures must therefore end in reverse order.
 */
#include "platform/log/ScopedLogCapture.h"

namespace tobrins::platform::log {

ScopedLogCapture::ScopedLogCapture(bool echo) : previousFilter_(Logger::Filter()) {
    Logger::SetFilter(LogLevel::Log);
    // SetSink is the only way to read the current sink, so an empty one goes in briefly.
    Logger::Sink previous = Logger::SetSink(nullptr);
    previousSink_ = previous;
    // The sink captures this, so the object must stay alive while installed.
    Logger::SetSink([this, echo, previous](const LogMessage& message) {
        messages_.push_back(message);
        if (echo && previous) {
            previous(message);
        }
    });
}

ScopedLogCapture::~ScopedLogCapture() {
    Logger::SetSink(std::move(previousSink_));
    Logger::SetFilter(previousFilter_);
}

std::size_t ScopedLogCapture::Count(LogLevel level) const {
    std::size_t count = 0;
    for (const auto& message : messages_) {
        if (message.level == level) {
            ++count;
        }
    }
    return count;
}

bool ScopedLogCapture::Contains(std::string_view text, LogLevel atLeast) const {
    for (const auto& message : messages_) {
        if (message.level >= atLeast &&
            (message.text.find(text) != std::string::npos || message.details.find(text) != std::string::npos)) {
            return true;
        }
    }
    return false;
}

}  // namespace tobrins::platform::log
