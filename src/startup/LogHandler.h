#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/json/OrderedMap.h"
#include "platform/json/Value.h"
#include "platform/log/LogLevel.h"
#include "platform/log/Logger.h"

namespace tobrins::startup {

// The kinds of log message the handler tells apart, numbered as the analytics back ends expect them.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// Facts about one logged message, in the order they were added; sent on as analytics parameters.
using LogDictionary = platform::json::OrderedMap<std::string, platform::json::Value>;

// Watches every message of the process log. Errors, assertions and exceptions are handed to the
// AnyErrorLog listeners (the analytics error events) and kept in a short buffer that the feedback
// form attaches to a player's report. For exceptions, the BeforeExceptionLog listeners (the info
// loggers) first add a snapshot of the game's state.
//
// Nothing the handler does may fail the code that logged, nor log again: every failure of its own
// work or of a listener is dropped.
class LogHandler {
public:
    using Token = std::uint64_t;
    using BeforeExceptionListener = std::function<void(LogDictionary&)>;
    using AnyErrorListener = std::function<void(const LogDictionary&)>;

    LogHandler() = default;
    ~LogHandler();
    LogHandler(const LogHandler&) = delete;
    LogHandler& operator=(const LogHandler&) = delete;

    // Starts watching the log. Only messages logged on the calling thread (the main thread) are
    // handled, so the listeners and the buffer never need a lock.
    void Initialize();
    void Dispose();

    void CreateErrorAnalyticsEvent(const std::string& logString, const std::string& stackTrace, LogType type);

    // A listener that throws stops the listeners after it for that message.
    Token AddBeforeExceptionLog(BeforeExceptionListener listener);
    bool RemoveBeforeExceptionLog(Token token);
    Token AddAnyErrorLog(AnyErrorListener listener);
    bool RemoveAnyErrorLog(Token token);

    // The first message of the run, then the newest ones, oldest first.
    const std::list<std::string>& Buffer() const { return buffer_; }
    // The most entries kept; below 1 nothing is kept.
    void SetBufferSize(int size) { bufferSize_ = size; }

    static LogType ToLogType(platform::log::LogLevel level);

    // How a time span stands in a snapshot: "[-][d.]hh:mm:ss", e.g. "1.02:03:04".
    static platform::json::Value TimeSpanValue(std::chrono::seconds span);

private:
    template <typename Listener>
    class Listeners {
    public:
        // An empty listener is not added: 0.
        Token Add(Listener listener) {
            if (!listener) {
                return 0;
            }
            const Token token = next_++;
            entries_.emplace_back(token, std::move(listener));
            return token;
        }
        bool Remove(Token token) {
            return std::erase_if(entries_, [token](const auto& entry) { return entry.first == token; }) != 0;
        }
        bool Empty() const { return entries_.empty(); }
        // Failures pass to the caller; a listener added or removed meanwhile counts from the next call.
        template <typename Arg>
        void Invoke(Arg& argument) const {
            const auto snapshot = entries_;
            for (const auto& entry : snapshot) {
                entry.second(argument);
            }
        }

    private:
        std::vector<std::pair<Token, Listener>> entries_;
        Token next_ = 1;
    };

    void OnLogMessage(const platform::log::LogMessage& message);
    std::string ExceptionParameters() const;
    void RegisterInBuffer(std::string entry);

    Listeners<BeforeExceptionListener> beforeExceptionLog_;
    Listeners<AnyErrorListener> anyErrorLog_;
    std::list<std::string> buffer_;
    int bufferSize_ = 0;
    platform::log::Logger::HandlerId handlerId_ = 0;
    std::thread::id mainThread_;
};

}  // namespace tobrins::startup
