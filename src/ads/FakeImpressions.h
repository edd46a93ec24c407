#pragma once

#include "ads/IImpressions.h"

namespace tobrins::ads {

// Impression reports that send nothing: what the ad popups report to until the ad analytics
// events exist.
class FakeImpressions final : public IImpressions {
public:
    void RegisterFreeImpression() override {}
    void TryStart(const AdsData& /*data*/) override {}
    void TrySetIsAdLoaded(bool /*isLoaded*/) override {}
    void SendAdsRewardEvent(const AdsData& /*data*/) override {}
    void TryFinish(const AdsData& /*data*/) override {}
};

}  // namespace tobrins::ads
