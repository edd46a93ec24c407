#include "startup/LogHandler.h"

#include <chrono>

#include <fmt/format.h>

#include "platform/json/Json.h"
#include "platform/time/WallClock.h"

namespace tobrins::startup {

namespace {

using platform::json::Value;

// The device's UTC time as the invariant culture writes a date and time. Worked out by hand: the
// formatting library would use the local time zone.
std::string DeviceUtcText() {
    using namespace std::chrono;
    const auto now = floor<seconds>(platform::time::WallClock::Current().UtcNow());
    const auto day = floor<days>(now);
    const year_month_day date(day);
    const hh_mm_ss<seconds> time(now - day);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

}  // namespace

LogHandler::~LogHandler() {
    Dispose();
}

void LogHandler::Initialize() {
    if (handlerId_ != 0) {
        return;
    }
    mainThread_ = std::this_thread::get_id();
    handlerId_ = platform::log::Logger::AddHandler(
        [this](const platform::log::LogMessage& message) { OnLogMessage(message); });
}

void LogHandler::Dispose() {
    if (handlerId_ == 0) {
        return;
    }
    platform::log::Logger::RemoveHandler(handlerId_);
    handlerId_ = 0;
}

LogType LogHandler::ToLogType(platform::log::LogLevel level) {
    switch (level) {
        case platform::log::LogLevel::Error:
            return LogType::Error;
        case platform::log::LogLevel::Exception:
            return LogType::Exception;
        case platform::log::LogLevel::Warning:
            return LogType::Warning;
        case platform::log::LogLevel::Log:
            break;
    }
    return LogType::Log;
}

Value LogHandler::TimeSpanValue(std::chrono::seconds span) {
    const bool negative = span.count() < 0;
    // Unsigned, so that even the most negative span has a magnitude.
    std::uint64_t total =
        negative ? 0 - static_cast<std::uint64_t>(span.count()) : static_cast<std::uint64_t>(span.count());
    const std::uint64_t seconds = total % 60;
    total /= 60;
    const std::uint64_t minutes = total % 60;
    total /= 60;
    const std::uint64_t hours = total % 24;
    const std::uint64_t days = total / 24;
    std::string text = negative ? "-" : "";
    if (days > 0) {
        text += fmt::format("{}.", days);
    }
    text += fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    return Value(std::move(text));
}

void LogHandler::OnLogMessage(const platform::log::LogMessage& message) {
    if (std::this_thread::get_id() != mainThread_) {
        return;
    }
    // The exception's type and message stand where a stack trace would.
    CreateErrorAnalyticsEvent(message.text, message.details, ToLogType(message.level));
}

void LogHandler::CreateErrorAnalyticsEvent(const std::string& logString, const std::string& stackTrace,
                                           LogType type) {
    if (type != LogType::Error && type != LogType::Assert && type != LogType::Exception) {
        return;
    }
    try {
        if (!anyErrorLog_.Empty()) {
            LogDictionary parameters;
            parameters.insert_or_assign("json", Value(stackTrace));
            parameters.insert_or_assign("str_value", Value(logString));
            parameters.insert_or_assign(
                "str_value2", Value(type == LogType::Exception ? ExceptionParameters() : std::string()));
            const LogDictionary& readOnly = parameters;
            try {
                anyErrorLog_.Invoke(readOnly);
            } catch (...) {
                // A listener that fails must not cost the feedback form its entry.
            }
        }
        RegisterInBuffer(fmt::format("TimeUTC:{} {} {} {}", DeviceUtcText(), logString, "\n", stackTrace));
    } catch (...) {
        // Reporting a message must never fail the code that logged it, nor log anything itself.
    }
}

std::string LogHandler::ExceptionParameters() const {
    try {
        LogDictionary snapshot;
        if (!beforeExceptionLog_.Empty()) {
            beforeExceptionLog_.Invoke(snapshot);
        }
        return platform::json::ToJson(snapshot);
    } catch (...) {
        return {};
    }
}

void LogHandler::RegisterInBuffer(std::string entry) {
    if (bufferSize_ < 1) {
        return;
    }
    buffer_.push_back(std::move(entry));
    // The first message of the run tells most about what went wrong, so it always stays.
    while (buffer_.size() > static_cast<std::size_t>(bufferSize_)) {
        buffer_.erase(std::next(buffer_.begin()));
    }
}

LogHandler::Token LogHandler::AddBeforeExceptionLog(BeforeExceptionListener listener) {
    return beforeExceptionLog_.Add(std::move(listener));
}

bool LogHandler::RemoveBeforeExceptionLog(Token token) {
    return beforeExceptionLog_.Remove(token);
}

LogHandler::Token LogHandler::AddAnyErrorLog(AnyErrorListener listener) {
    return anyErrorLog_.Add(std::move(listener));
}

bool LogHandler::RemoveAnyErrorLog(Token token) {
    return anyErrorLog_.Remove(token);
}

}  // namespace tobrins::startup
