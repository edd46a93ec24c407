#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/log/LogLevel.h"
#include "platform/log/LogMessage.h"

namespace tobrins::platform::log {

// The process-wide log. Messages below the filter are dropped; every message that passes
// goes to the sink (stderr unless replaced) and then to each handler in the order added.
// A handler may log again: the nested message is delivered, but a handler is never
// re-entered by its own output, so a handler that logs cannot loop.
class Logger {
public:
    using Handler = std::function<void(const LogMessage&)>;
    using Sink = std::function<void(const LogMessage&)>;
    using HandlerId = std::uint64_t;

    static void SetFilter(LogLevel minimum);
    static LogLevel Filter();
    static bool IsEnabled(LogLevel level);

    static HandlerId AddHandler(Handler handler);
    static void RemoveHandler(HandlerId id);

    // Replaces the output sink; an empty sink restores stderr. Returns the previous one.
    static Sink SetSink(Sink sink);

    static void Write(LogLevel level, std::string text, std::string details = {});

    // A credential that no message may carry (the device's id, which signs the device in): from
    // now on, every occurrence in a message's text and details is replaced by "[concealed]" before
    // any sink or handler sees it. Values shorter than MinConcealedLength are ignored, since they
    // would hide ordinary words and numbers.
    static constexpr std::size_t MinConcealedLength = 8;
    static void Conceal(std::string value);
    // Test hook: forgets every concealed value.
    static void ClearConcealedForTests();

    template <typename... Args>
    static void Log(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Log, format, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Warning, format, std::forward<Args>(args)...);
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Error, format, std::forward<Args>(args)...);
    }

    // Logs an exception with a text saying what was being done when it was thrown.
    static void Exception(const std::exception& exception, std::string_view context = {});
    static void Exception(std::exception_ptr exception, std::string_view context = {});

private:
    template <typename... Args>
    static void Format(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
        if (!IsEnabled(level)) {
            return;
        }
        Write(level, fmt::format(format, std::forward<Args>(args)...));
    }
};

// Logs with a feature's prefix, e.g. FeatureLog{"Promotions"} writes "Promotions> text".
class FeatureLog {
public:
    explicit FeatureLog(std::string feature) : prefix_(std::move(feature) + "> ") {}

    const std::string& Prefix() const { return prefix_; }

    template <typename... Args>
    void Log(fmt::format_string<Args...> format, Args&&... args) const {
        Format(LogLevel::Log, format, std::forward<Args>(args)...);
    }
    template <typename... Args>
    void Warning(fmt::format_string<Args...> format, Args&&... args) const {
        Format(LogLevel::Warning, format, std::forward<Args>(args)...);
    }
    template <typename... Args>
    void Error(fmt::format_string<Args...> format, Args&&... args) const {
        Format(LogLevel::Error, format, std::forward<Args>(args)...);
    }
    void Exception(const std::exception& exception, std::string_view context = {}) const;

private:
    template <typename... Args>
    void Format(LogLevel level, fmt::format_string<Args...> format, Args&&... args) const {
        if (!Logger::IsEnabled(level)) {
            return;
        }
        Logger::Write(level, prefix_ + fmt::format(format, std::forward<Args>(args)...));
    }

    std::string prefix_;
};

std::string DescribeException(std::exception_ptr exception);

}  // namespace tobrins::platform::log
