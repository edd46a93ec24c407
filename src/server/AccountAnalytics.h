#pragma once

#include <functional>
#include <string>

#include "platform/json/OrderedMap.h"
#include "platform/json/Value.h"

namespace tobrins::server {

// Where the account services send their analytics events and error reports. The analytics sit
// beside this subsystem, not below it, so the composition root connects these to the analytics
// controllers; an unset function drops what it is given.
struct AccountAnalytics {
    using Parameters = platform::json::OrderedMap<std::string, platform::json::Value>;

    // `appMetricaOnly`: the event goes to the metrics back end alone, else to every back end.
    std::function<void(const std::string& name, const Parameters& parameters, bool appMetricaOnly)> SendEvent;
    std::function<void(const std::string& group, const std::string& reason, const std::string& stackTrace)>
        ReportError;

    void Send(const std::string& name, const Parameters& parameters = {}, bool appMetricaOnly = false) const {
        if (SendEvent) {
            SendEvent(name, parameters, appMetricaOnly);
        }
    }
    void Report(const std::string& group, const std::string& reason, const std::string& stackTrace) const {
        if (ReportError) {
            ReportError(group, reason, stackTrace);
        }
    }
};

}  // namespace tobrins::server
