#pragma once

#include "analytics/AnalyticsEventBase.h"
#include "meta/dailyrewards/EventDailyRewardsInfo.h"
#include "platform/reactive/Observable.h"

namespace tobrins::analytics::events {

// The multi-day reward packs ("dailies"): each payment of some days of a pack goes as the pack's
// source name with "_daily_reward", with the days paid, the amounts as JSON text and the days left.
class DailyEvents final : public AnalyticsEventBase {
public:
    // rewardsReceived: the daily rewards service's payments (one per payment of a pack with content).
    DailyEvents(IAnalytics& analytics,
                platform::reactive::Observable<meta::dailyrewards::EventDailyRewardsInfo> rewardsReceived);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    void OnRewardsReceived(const meta::dailyrewards::EventDailyRewardsInfo& info) const;

    platform::reactive::Observable<meta::dailyrewards::EventDailyRewardsInfo> rewardsReceived_;
};

}  // namespace tobrins::analytics::events
