#pragma once

#include <cstdint>

#include "ads/AdSource.h"
#include "ads/AdsData.h"
#include "ads/AdsResult.h"
#include "ads/AdsReward.h"

namespace tobrins::ads {

// What the ad flows report to analytics; they rely on nothing back.
class IAdsAnalytics {
public:
    virtual ~IAdsAnalytics() = default;

    // Each value of the rewarded unit's readiness flag.
    virtual void OnAvailable(bool isAvailable) = 0;
    // A rewarded ad was asked for.
    virtual void OnRequested(const AdsData& data) = 0;
    // It was answered without an ad because of no-ads.
    virtual void OnNoAds(const AdsData& data) = 0;
    // A rewarded attempt that failed, or an interstitial that was not shown.
    virtual void OnFailed(const AdsData& data, const AdsResult& result) = 0;
    // Every finished rewarded attempt; the duration in whole seconds, rounded up.
    virtual void OnRewardedAdComplete(const AdsData& data, const AdsResult& result,
                                      std::int64_t duration) = 0;
    // Every finished rewarded attempt, and every shown interstitial with NoReward; seconds.
    virtual void OnAfterAds(float duration, AdsReward rewardState, AdSource adSource) = 0;
};

}  // namespace tobrins::ads
