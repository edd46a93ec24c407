#pragma once

#include "analytics/AnalyticsEventInfo.h"
#include "analytics/AnalyticsPurchaseEventInfo.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Unit.h"

namespace tobrins::analytics {

// Where the game's events go.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    // The event may gain the common fields on the way.
    virtual void SendEvent(AnalyticsEventInfo& eventInfo) = 0;
    virtual void SendPurchaseEvent(AnalyticsPurchaseEventInfo& eventInfo) = 0;
    // One notification once the analytics has started; later subscribers get nothing.
    virtual platform::reactive::Observable<platform::reactive::Unit> AnaliticsInitilizedStream() const = 0;
};

// Drops every event and never starts: for a part of the game that is built without analytics.
class NullAnalytics final : public IAnalytics {
public:
    void SendEvent(AnalyticsEventInfo&) override {}
    void SendPurchaseEvent(AnalyticsPurchaseEventInfo&) override {}
    platform::reactive::Observable<platform::reactive::Unit> AnaliticsInitilizedStream() const override {
        return {};
    }
};

}  // namespace tobrins::analytics
