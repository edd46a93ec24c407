#pragma once

#include <string>

namespace tobrins::config {

// An event reward of one chest, taken from its table entry.
struct EventChestReward {
    // The chest's id in the mode's chests config.
    std::string Id;

    friend bool operator==(const EventChestReward&, const EventChestReward&) = default;
};

}  // namespace tobrins::config
