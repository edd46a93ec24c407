#pragma once

#include "config/ChestRewards.h"
#include "config/ChestRewardsBase.h"

namespace tobrins::config {

struct ChestRewardsBaseExtensions {
    // Totals without a bonus part: the same amounts, copies of the card and scroll maps (so the
    // two can change apart) and an empty bonus.
    static ChestRewards ToChestRewards(const ChestRewardsBase& data);
};

}  // namespace tobrins::config
