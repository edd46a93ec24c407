#pragma once

#include "analytics/AnalyticsEventInfo.h"

namespace tobrins::analytics {

// Where game events are sent. The game's analytics controller answers it once the analytics are up;
// until then the root gives one that drops them.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void SendEvent(const AnalyticsEventInfo& eventInfo) = 0;
};

// Drops every event: the stand-in while no analytics back end is wired.
class NullAnalytics final : public IAnalytics {
public:
    void SendEvent(const AnalyticsEventInfo&) override {}
};

}  // namespace tobrins::analytics
