#pragma once

#include "ads/IRewardedAdService.h"

namespace tobrins::ads {

// The rewarded ads of the game scene.
//
// Declared here with what the field reads; the ads themselves come with the ads subsystem. Until
// then no ad is shown, so none is ever running.
class RewardedAdsService : public IRewardedAdService {
public:
    bool IsAdRunning() const override { return false; }
};

}  // namespace tobrins::ads
