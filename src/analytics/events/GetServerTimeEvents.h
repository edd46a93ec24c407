#pragma once

#include "analytics/AnalyticsEventBase.h"

namespace tobrins::analytics::events {

// The group of the server-time report, started with the global services. The report itself is not
// made: as started the group watches nothing and sends nothing.
class GetServerTimeEvents final : public AnalyticsEventBase {
public:
    explicit GetServerTimeEvents(IAnalytics& analytics)
        : AnalyticsEventBase(analytics, "GetServerTimeEvents") {}
};

}  // namespace tobrins::analytics::events
