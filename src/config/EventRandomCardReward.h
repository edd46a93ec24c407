#pragma once

#include <string>

namespace tobrins::config {

// An event reward of random cards, taken from its table entry.
struct EventRandomCardReward {
    // An amount or a formula text, as the table gives it.
    std::string Amount;

    friend bool operator==(const EventRandomCardReward&, const EventRandomCardReward&) = default;
};

}  // namespace tobrins::config
