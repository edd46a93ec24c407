#pragma once

#include <vector>

#include "config/ChestRewards.h"
#include "config/ChestRewardsBase.h"
#include "platform/json/OrderedMap.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::config {

struct ChestRewardsExtensions {
    // The totals less their bonus part: what the chest gives without the magic-level bonus. No
    // amount goes below 0, and cards and scrolls left at 0 or less are dropped (a bonus entry
    // without a base entry takes from 0).
    static ChestRewardsBase GetBaseRewards(const ChestRewards& rewards);

    // Removes every entry whose value is 0 or less.
    template <typename TKey>
    static void RemoveInvalidValues(platform::json::OrderedMap<TKey, platform::numeric::BigInteger>& data) {
        std::vector<TKey> invalid;
        for (const auto& [key, value] : data) {
            if (value <= 0) {
                invalid.push_back(key);
            }
        }
        for (const TKey& key : invalid) {
            data.erase(key);
        }
    }
};

}  // namespace tobrins::config
