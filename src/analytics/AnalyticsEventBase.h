#pragma once

#include "analytics/IAnalytics.h"

namespace tobrins::analytics {

// Base of the groups of game events: each group builds its events and sends them through here.
class AnalyticsEventBase {
public:
    explicit AnalyticsEventBase(IAnalytics& analytics) : analytics_(&analytics) {}
    virtual ~AnalyticsEventBase() = default;

protected:
    AnalyticsEventBase(const AnalyticsEventBase&) = default;
    AnalyticsEventBase& operator=(const AnalyticsEventBase&) = default;

    // The analytics may add the common fields on the way, so it is handed the event itself.
    void Send(AnalyticsEventInfo& eventInfo) const { analytics_->SendEvent(eventInfo); }

private:
    IAnalytics* analytics_;
};

}  // namespace tobrins::analytics
