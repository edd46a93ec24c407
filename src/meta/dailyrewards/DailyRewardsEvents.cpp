/*
 * Passes the payments of daily reward packs on to analytics by listening to the service's stream
 * of received rewards.
 */
#include "meta/dailyrewards/DailyRewardsEvents.h"

#include "analytics/AnalyticsEventInfo.h"
#include "meta/dailyrewards/DailyRewardsService.h"
#include "meta/dailyrewards/EventDailyRewardsInfo.h"

namespace tobrins::meta::dailyrewards {

DailyRewardsEvents::DailyRewardsEvents(analytics::IAnalytics& analytics,
                                       const DailyRewardsService& dailyRewards)
    : AnalyticsEventBase(analytics, "DailyRewardsEvents"), dailyRewards_(dailyRewards) {}

void DailyRewardsEvents::Subscribe(platform::reactive::CompositeDisposable& disposable) {
    // The callback captures this, so the disposable that holds the subscription has to be cleared
    // before this object is destroyed.
    disposable.Add(dailyRewards_.RewardsReceivedStream().Subscribe([this](const EventDailyRewardsInfo& info) {
        Guard("RewardsReceived", [&] {
            analytics::AnalyticsEventInfo event = info.ToAnalyticsEventInfo();
            Send(event);
        });
    }));
}

}  // namespace tobrins::meta::dailyrewards
