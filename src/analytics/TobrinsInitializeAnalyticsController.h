#pragma once

#include "analytics/AnalyticsEventInfo.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"

namespace tobrins::analytics {

// The analytics front that exists before the game scene: services of the start-up send their events
// through it. Until its back ends are built, an event only goes to the log.
class TobrinsInitializeAnalyticsController {
public:
    virtual ~TobrinsInitializeAnalyticsController() = default;

    virtual void SendEvent(const AnalyticsEventInfo& eventInfo) {
        platform::log::Logger::Log("Analytics> {} {}", eventInfo.Name,
                                   platform::json::ToJson(eventInfo.Parameters));
    }
};

}  // namespace tobrins::analytics
