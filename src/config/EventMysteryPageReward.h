#pragma once

#include <string>

namespace tobrins::config {

// An event reward of mystery pages, taken from its table entry.
struct EventMysteryPageReward {
    // An amount or a formula text, as the table gives it.
    std::string Amount;

    friend bool operator==(const EventMysteryPageReward&, const EventMysteryPageReward&) = default;
};

}  // namespace tobrins::config
