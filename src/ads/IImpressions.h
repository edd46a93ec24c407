#pragma once

#include "ads/AdsData.h"

namespace tobrins::ads {

// The impression reports of the ad offers (the ad popups, the jettons section), implemented by the
// ad analytics events.
class IImpressions {
public:
    virtual ~IImpressions() = default;

    // The next impression was preceded by a free offer.
    virtual void RegisterFreeImpression() = 0;
    // Starts an impression for the request unless one is active.
    virtual void TryStart(const AdsData& data) = 0;
    // While an impression is active: whether an ad was loaded at any time during it.
    virtual void TrySetIsAdLoaded(bool isLoaded) = 0;
    // The reward of the request was paid.
    virtual void SendAdsRewardEvent(const AdsData& data) = 0;
    // Ends the active impression, if any.
    virtual void TryFinish(const AdsData& data) = 0;
};

}  // namespace tobrins::ads
