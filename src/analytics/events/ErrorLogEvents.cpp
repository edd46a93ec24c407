/*
 * Sends logged errors to analytics and limits how many go out in a time window. Initialize starts
 * the window and adds the log listener; Dispose and the destructor take it off again.
 */
#include "analytics/events/ErrorLogEvents.h"

#include <utility>

#include "analytics/AnalyticsEventInfo.h"

namespace tobrins::analytics::events {

ErrorLogEvents::ErrorLogEvents(IAnalytics& analytics, ErrorLogEventsSources sources)
    : AnalyticsEventBase(analytics, "ErrorLogEvents"), sources_(std::move(sources)) {
    if (!sources_.UtcNow) {
        // The clock is called without a check later on, so an absent one is replaced here.
        sources_.UtcNow = [] { return std::chrono::system_clock::now(); };
    }
}

ErrorLogEvents::~ErrorLogEvents() {
    RemoveListener();
}

void ErrorLogEvents::Initialize() {
    sendEventCount_ = 0;
    time_ = sources_.UtcNow();
    // Taking off an earlier listener first keeps a repeated Initialize from reporting each error
    // twice.
    RemoveListener();
    if (sources_.AddAnyErrorLog) {
        listenerToken_ = sources_.AddAnyErrorLog([this](const ErrorLogEventsSources::ErrorInfo& errorInfo) {
            Guard("OnErrorLogged", [&] { OnErrorLogged(errorInfo); });
        });
    }
    AnalyticsEventBase::Initialize();
}

void ErrorLogEvents::Dispose() {
    AnalyticsEventBase::Dispose();
    RemoveListener();
}

void ErrorLogEvents::RemoveListener() {
    // Token 0 stands for no listener, which makes a second call harmless, as when the destructor
    // follows Dispose.
    if (listenerToken_ != 0 && sources_.RemoveAnyErrorLog) {
        sources_.RemoveAnyErrorLog(listenerToken_);
    }
    listenerToken_ = 0;
}

void ErrorLogEvents::OnErrorLogged(const ErrorLogEventsSources::ErrorInfo& errorInfo) {
    const std::chrono::system_clock::time_point now = sources_.UtcNow();
    const bool windowOver = now - time_ >= std::chrono::seconds(ResetAfterSeconds);
    if (!windowOver && sendEventCount_ >= MaxEventCount) {
        return;
    }
    // A new window starts at the error that finds the old one over, and that error counts as its
    // first. With ten sent by second 20, one at second 30 is dropped and one at second 75 opens a
    // window lasting to second 135.
    if (windowOver) {
        time_ = now;
        sendEventCount_ = 1;
    } else {
        ++sendEventCount_;
    }
    AnalyticsEventInfo info("error", AnalyticsEventInfo::OstrelOnly(), errorInfo);
    Send(info);
}

}  // namespace tobrins::analytics::events
