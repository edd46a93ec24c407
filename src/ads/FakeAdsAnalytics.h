#pragma once

#include <cstdint>

#include "ads/IAdsAnalytics.h"

namespace tobrins::ads {

// Ad analytics that send nothing: the game scene's analytics of the ad flows until the ad
// analytics events exist.
class FakeAdsAnalytics final : public IAdsAnalytics {
public:
    void OnAvailable(bool /*isAvailable*/) override {}
    void OnRequested(const AdsData& /*data*/) override {}
    void OnNoAds(const AdsData& /*data*/) override {}
    void OnFailed(const AdsData& /*data*/, const AdsResult& /*result*/) override {}
    void OnRewardedAdComplete(const AdsData& /*data*/, const AdsResult& /*result*/,
                              std::int64_t /*duration*/) override {}
    void OnAfterAds(float /*duration*/, AdsReward /*rewardState*/, AdSource /*adSource*/) override {}
};

}  // namespace tobrins::ads
