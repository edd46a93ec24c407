/*
 * Distinguishes rewarded from interstitial ads, with the same numbers as in AdRevenueSource.
 */
#pragma once

#include <cstdint>

namespace tobrins::ads {

enum class AdsType : std::int32_t { Rewarded = 0, Interstitial = 1 };

}  // namespace tobrins::ads
