#pragma once

#include <string>

namespace tobrins::meta::rewards {

// What a grant reports to the caller's analytics: the reward's source, its kind (the chest id for a
// chest) and the readable reported amount.
struct RewardGetAnalyticsData {
    std::string Source;
    std::string Type;
    std::string Value;

    friend bool operator==(const RewardGetAnalyticsData&, const RewardGetAnalyticsData&) = default;
};

}  // namespace tobrins::meta::rewards
