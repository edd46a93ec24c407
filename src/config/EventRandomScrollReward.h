#pragma once

#include <string>

namespace tobrins::config {

// An event reward of random scrolls, taken from its table entry.
struct EventRandomScrollReward {
    // An amount or a formula text, as the table gives it.
    std::string Amount;

    friend bool operator==(const EventRandomScrollReward&, const EventRandomScrollReward&) = default;
};

}  // namespace tobrins::config
