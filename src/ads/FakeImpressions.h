#pragma once

#include "ads/IImpressions.h"

namespace tobrins::ads {

// Impression reports that send nothing: for the tests of the ad offers that do not look at
// their impressions.
class FakeImpressions final : public IImpressions {
public:
    void RegisterFreeImpression() override {}
    void TryStart(const AdsData& /*data*/) override {}
    void TrySetIsAdLoaded(bool /*isLoaded*/) override {}
    void SendAdsRewardEvent(const AdsData& /*data*/) override {}
    void TryFinish(const AdsData& /*data*/) override {}
};

}  // namespace tobrins::ads
