#pragma once

#include <string>

namespace tobrins::config {

// An event reward of a time without ads, taken from its table entry.
struct EventTemporaryNoAdsReward {
    // The entry's amount: how long ads stay away.
    std::string Duration;

    friend bool operator==(const EventTemporaryNoAdsReward&, const EventTemporaryNoAdsReward&) = default;
};

}  // namespace tobrins::config
