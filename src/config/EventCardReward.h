#pragma once

#include <string>

#include "common/RarityType.h"

namespace tobrins::config {

// An event reward of cards of one card id, taken from its table entry.
struct EventCardReward {
    std::string Amount;
    common::RarityType Rarity = common::RarityType::Common;
    std::string Id;

    friend bool operator==(const EventCardReward&, const EventCardReward&) = default;
};

}  // namespace tobrins::config
