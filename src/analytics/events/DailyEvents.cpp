/*
 * Forwards each payment from the daily rewards stream to analytics as one event. The payment
 * record builds that event itself in ToAnalyticsEventInfo, so a change of its name or parameters
 * belongs there, while this class decides only when it is sent.
 */
#include "analytics/events/DailyEvents.h"

#include <utility>

#include "analytics/AnalyticsEventInfo.h"

namespace tobrins::analytics::events {

DailyEvents::DailyEvents(
    IAnalytics& analytics,
    platform::reactive::Observable<meta::dailyrewards::EventDailyRewardsInfo> rewardsReceived)
    : AnalyticsEventBase(analytics, "DailyEvents"), rewardsReceived_(std::move(rewardsReceived)) {}

void DailyEvents::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    AnalyticsEventBase::Subscribe(disposable);
    disposable.Add(rewardsReceived_.Subscribe([this](const meta::dailyrewards::EventDailyRewardsInfo& info) {
        Guard("OnRewardsReceived", [&] { OnRewardsReceived(info); });
    }));
}

void DailyEvents::OnRewardsReceived(const meta::dailyrewards::EventDailyRewardsInfo& info) const {
    AnalyticsEventInfo event = info.ToAnalyticsEventInfo();
    Send(event);
}

}  // namespace tobrins::analytics::events
