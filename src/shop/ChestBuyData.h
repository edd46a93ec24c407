#pragma once

#include <string>

#include "config/UniversalRewardType.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::shop {

// A chest offer of the shop as the buy popup hands it over: which chest, and its price.
struct ChestBuyData {
    std::string ChestId;
    platform::numeric::BigInteger ResourceAmount;
    config::UniversalRewardType Resource = config::UniversalRewardType::Gem;
    // The offer is the head of the free-chest queue.
    bool IsFreeChest = false;

    friend bool operator==(const ChestBuyData&, const ChestBuyData&) = default;
};

}  // namespace tobrins::shop
