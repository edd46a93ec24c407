#pragma once

#include "analytics/AnalyticsEventBase.h"

namespace tobrins::meta::dailyrewards {

class DailyRewardsService;

// The daily reward packs' analytics: "<source>_daily_reward" for every payment.
class DailyRewardsEvents final : public analytics::AnalyticsEventBase {
public:
    DailyRewardsEvents(analytics::IAnalytics& analytics, const DailyRewardsService& dailyRewards);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    const DailyRewardsService& dailyRewards_;
};

}  // namespace tobrins::meta::dailyrewards
