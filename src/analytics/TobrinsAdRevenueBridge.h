#pragma once

#include "ads/AdRevenueInfo.h"
#include "common/Subscriber.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"

namespace tobrins::analytics {

class TobrinsAnalyticsController;

// Turns every paid ad impression into the game event "ad_revenue_watched" and the revenue
// records of the metrics, attribution and app analytics back ends, and republishes it.
class TobrinsAdRevenueBridge final : public common::Subscriber {
public:
    TobrinsAdRevenueBridge(TobrinsAnalyticsController& analytics,
                           platform::reactive::Observable<ads::AdRevenueInfo> rewarded,
                           platform::reactive::Observable<ads::AdRevenueInfo> banner,
                           platform::reactive::Observable<ads::AdRevenueInfo> interstitial);

    // Every impression, before any analytics is sent.
    platform::reactive::Observable<ads::AdRevenueInfo> AdRevenuePaidStream() const { return adRevenuePaid_; }

    void OnAdRevenuePaid(const ads::AdRevenueInfo& info);

protected:
    void Subscribe(platform::reactive::CompositeDisposable& disposable) override;

private:
    TobrinsAnalyticsController& analytics_;
    platform::reactive::Observable<ads::AdRevenueInfo> rewarded_;
    platform::reactive::Observable<ads::AdRevenueInfo> banner_;
    platform::reactive::Observable<ads::AdRevenueInfo> interstitial_;
    platform::reactive::Subject<ads::AdRevenueInfo> adRevenuePaid_;
};

}  // namespace tobrins::analytics
