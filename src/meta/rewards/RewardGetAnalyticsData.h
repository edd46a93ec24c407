#pragma once

#include <string>

namespace tobrins::meta::rewards {

// What a granted reward reports: its source, its kind (the chest id for a chest) and the readable
// amount. Callers put it into their own analytics events.
struct RewardGetAnalyticsData {
    std::string Source;
    std::string Type;
    std::string Value;

    friend bool operator==(const RewardGetAnalyticsData&, const RewardGetAnalyticsData&) = default;
};

}  // namespace tobrins::meta::rewards
