#pragma once

#include <cstdint>

namespace tobrins::ads {

// What an ad attempt pays, as the analytics hear it.
enum class AdsReward : std::int32_t {
    NoReward = 0,
    // The ad was watched to the reward.
    Regular = 1,
    // Paid without an ad because no-ads is active.
    NoAds = 2,
    // Paid without an ad because none was loaded.
    AdsNotLoaded = 3,
};

}  // namespace tobrins::ads
