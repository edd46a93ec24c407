#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "analytics/AnalyticsEventBase.h"
#include "platform/json/OrderedMap.h"
#include "platform/json/Value.h"

namespace tobrins::analytics::events {

// The log's errors, assertions and exceptions, each a dictionary of "json" (the stack trace),
// "str_value" (the message) and "str_value2" (an exception's extra facts).
struct ErrorLogEventsSources {
    using ErrorInfo = platform::json::OrderedMap<std::string, platform::json::Value>;
    using Listener = std::function<void(const ErrorInfo&)>;

    // Adds a listener to the log's error entries and gives the token that removes it.
    std::function<std::uint64_t(Listener)> AddAnyErrorLog;
    std::function<void(std::uint64_t)> RemoveAnyErrorLog;
    // The device's UTC clock.
    std::function<std::chrono::system_clock::time_point()> UtcNow;
};

// "error" for each error the log writes, at most ten in a window of a minute; the rest of a full
// window is dropped. Messages and stack traces may hold anything the game logged, so they go to the
// own back ends only (the dump and the own analytics), never to a third party.
class ErrorLogEvents final : public AnalyticsEventBase {
public:
    static constexpr std::int32_t MaxEventCount = 10;
    static constexpr std::int32_t ResetAfterSeconds = 60;

    ErrorLogEvents(IAnalytics& analytics, ErrorLogEventsSources sources);
    ~ErrorLogEvents() override;

    void Initialize() override;
    void Dispose() override;

    void OnErrorLogged(const ErrorLogEventsSources::ErrorInfo& errorInfo);

private:
    void RemoveListener();

    ErrorLogEventsSources sources_;
    std::uint64_t listenerToken_ = 0;
    std::int32_t sendEventCount_ = 0;
    std::chrono::system_clock::time_point time_{};
};

}  // namespace tobrins::analytics::events
