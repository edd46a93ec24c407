#pragma once

#include <string>

namespace tobrins::config {

// An event reward of crystals, taken from its table entry.
struct EventCrystalReward {
    // An amount or a formula text, as the table gives it.
    std::string Amount;

    friend bool operator==(const EventCrystalReward&, const EventCrystalReward&) = default;
};

}  // namespace tobrins::config
