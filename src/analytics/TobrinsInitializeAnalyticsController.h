#pragma once

#include <string>

#include "analytics/AnalyticsEventInfo.h"
#include "platform/json/Json.h"
#include "platform/json/Value.h"
#include "platform/log/Logger.h"
#include "userdata/IProgressRestoreAnalytics.h"

namespace tobrins::analytics {

// The analytics front that exists before the game scene: services of the start-up send their events
// through it. Until its back ends are built, an event only goes to the log.
class TobrinsInitializeAnalyticsController : public userdata::IProgressRestoreAnalytics {
public:
    ~TobrinsInitializeAnalyticsController() override = default;

    virtual void SendEvent(const AnalyticsEventInfo& eventInfo) {
        platform::log::Logger::Log("Analytics> {} {}", eventInfo.Name,
                                   platform::json::ToJson(eventInfo.Parameters));
    }

    void ProgressRestored(const std::string& phase, const std::string& progress) override {
        AnalyticsEventInfo info("progress_restored");
        info.Parameters.insert_or_assign("phase", platform::json::Value(phase));
        info.Parameters.insert_or_assign("progress", platform::json::Value(progress));
        SendEvent(info);
    }
};

}  // namespace tobrins::analytics
