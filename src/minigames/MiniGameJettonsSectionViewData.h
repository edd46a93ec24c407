#pragma once

#include <cstdint>

namespace tobrins::minigames {

// What the jettons section shows, built anew on each update; the view applies exactly the
// visibilities below.
struct MiniGameJettonsSectionViewData {
    bool HasFree = false;
    bool HasAds = false;
    std::int32_t RemainingAdsRewardCount = 0;
    // The free amount while a free reward waits, else the ad amount.
    std::int32_t JettonsReward = 0;
    std::int32_t MaxAdsRewardCount = 0;
    bool IsAdLoaded = false;
    // Ads are disabled for the player.
    bool HasNoAds = false;

    bool IsFreeButtonVisible() const { return HasFree; }
    bool IsAdButtonVisible() const { return !HasFree && HasAds && (IsAdLoaded || HasNoAds); }
    bool IsAdNotReadyButtonVisible() const { return !HasFree && HasAds && !IsAdLoaded && !HasNoAds; }
    bool IsNotReadyButtonVisible() const { return !HasFree && !HasAds; }
    bool IsRemainingAdRewardsVisible() const { return !HasFree; }
    bool IsTimerVisible() const { return RemainingAdsRewardCount != MaxAdsRewardCount && !HasFree; }

    friend bool operator==(const MiniGameJettonsSectionViewData&,
                           const MiniGameJettonsSectionViewData&) = default;
};

}  // namespace tobrins::minigames
