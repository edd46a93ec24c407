#pragma once

#include "analytics/AnrService.h"

namespace tobrins::analytics {

// Sends the watchdog's reports through the game's analytics once the game scene runs.
class AnrAnalyticsBridge {
public:
    AnrAnalyticsBridge(AnrService& service, IAnalytics& analytics)
        : service_(service), analytics_(analytics) {}
    void Initialize() { service_.SetAnalyticsController(&analytics_); }

private:
    AnrService& service_;
    IAnalytics& analytics_;
};

}  // namespace tobrins::analytics
