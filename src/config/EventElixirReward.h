#pragma once

#include <string>

namespace tobrins::config {

// An event reward of elixir, taken from its table entry.
struct EventElixirReward {
    // An amount or a formula text, as the table gives it.
    std::string Amount;

    friend bool operator==(const EventElixirReward&, const EventElixirReward&) = default;
};

}  // namespace tobrins::config
