#pragma once

#include <string>

namespace tobrins::config {

// An event reward of gems, taken from its table entry.
struct EventGemReward {
    // An amount or a formula text, as the table gives it.
    std::string Amount;

    friend bool operator==(const EventGemReward&, const EventGemReward&) = default;
};

}  // namespace tobrins::config
