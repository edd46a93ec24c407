#pragma once

#include <string>

namespace tobrins::config {

// An event reward of compasses, taken from its table entry.
struct EventCompassReward {
    // An amount or a formula text, as the table gives it.
    std::string Amount;

    friend bool operator==(const EventCompassReward&, const EventCompassReward&) = default;
};

}  // namespace tobrins::config
