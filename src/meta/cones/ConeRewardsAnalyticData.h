#pragma once

#include <cstdint>

#include "meta/rewards/RewardGetAnalyticsData.h"

namespace tobrins::meta::cones {

// One reward of a cones line that has been paid: what the payment reported, and its number.
struct ConeRewardsAnalyticData {
    rewards::RewardGetAnalyticsData Data;
    std::int32_t RewardNumber = 0;

    friend bool operator==(const ConeRewardsAnalyticData&, const ConeRewardsAnalyticData&) = default;
};

}  // namespace tobrins::meta::cones
