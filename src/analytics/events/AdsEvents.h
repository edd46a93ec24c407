#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>

#include "ads/AdSource.h"
#include "ads/IAdsAnalytics.h"
#include "ads/IImpressions.h"
#include "analytics/AnalyticsEventBase.h"
#include "userdata/IUserDataProxy.h"
#include "userdata/StatisticsData.h"

namespace tobrins::analytics::events {

// What the ad events read of the scene besides the statistics record; each answered when asked.
struct AdsEventsSources {
    // The statistics record, which keeps the count of watched rewarded ads.
    std::function<userdata::IUserDataProxy<userdata::StatisticsData>&()> Statistics;
    // Time since the install; a missing answer counts as long ago.
    std::function<std::chrono::seconds()> TimeSinceInstall;
    // Whether ads are switched off for the player, for any reason.
    std::function<bool()> AreAdsDisabled;
};

// The life of every rewarded and interstitial ad (the request, the result, its duration, failures,
// rewards without an ad) and the impressions of the ad offers of the windows and popups. It also
// counts the watched rewarded ads and marks a few counts reached on the first day after install.
// Built per scene and never started: everything it sends comes from the ad services and the
// offers calling it.
class AdsEvents final : public AnalyticsEventBase, public ads::IAdsAnalytics, public ads::IImpressions {
public:
    static constexpr std::array<std::int32_t, 6> MarketingMilestones{1, 6, 8, 10, 12, 14};

    AdsEvents(IAnalytics& analytics, AdsEventsSources sources);

    // The ad services' reports.
    void OnAvailable(bool isAvailable) override;
    void OnRequested(const ads::AdsData& data) override;
    void OnNoAds(const ads::AdsData& data) override;
    void OnFailed(const ads::AdsData& data, const ads::AdsResult& result) override;
    void OnRewardedAdComplete(const ads::AdsData& data, const ads::AdsResult& result,
                              std::int64_t duration) override;
    void OnAfterAds(float duration, ads::AdsReward rewardState, ads::AdSource adSource) override;

    // The offers' impressions.
    void RegisterFreeImpression() override;
    void TryStart(const ads::AdsData& data) override;
    void TrySetIsAdLoaded(bool isLoaded) override;
    void SendAdsRewardEvent(const ads::AdsData& data) override;
    void TryFinish(const ads::AdsData& data) override;

private:
    // "id", then "reward_type" and "amount" where the request has them (never a coin amount).
    void SendAdsEvent(AnalyticsEventInfo& info, const ads::AdsData& data) const;

    AdsEventsSources sources_;
    ads::AdSource lastSource_ = ads::AdSource::DoubleProfit;
    bool impressionIsActive_ = false;
    bool freeImpression_ = false;
    bool isAdLoaded_ = false;
};

}  // namespace tobrins::analytics::events
