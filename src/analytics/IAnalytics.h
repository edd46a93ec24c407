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

}  // namespace tobrins::analytics
