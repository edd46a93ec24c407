#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/RareItemType.h"
#include "meta/rewards/UniversalRewardConfig.h"
#include "platform/numeric/BigInteger.h"
#include "platform/task/Task.h"

namespace tobrins::meta::rewards {

// What one reward paid, as its popup and its analytics record need it.
struct RewardPayout {
    UniversalRewardConfig Config;
    // The amount paid (copies, seconds, chests, the count of tobrins or dynamites ...).
    platform::numeric::BigInteger Value;
    // The level of tobrins and dynamites.
    platform::numeric::BigInteger Level;
    // The amount the analytics record reports.
    platform::numeric::BigInteger ReportedValue;
    // The card the copies went to (random and specific cards).
    std::string CardId;
    // The split of a random scroll reward, in the order paid.
    std::vector<std::pair<::tobrins::common::RareItemType, platform::numeric::BigInteger>> Scrolls;
    // Whether a time potion was applied at once instead of stored.
    bool TimePotionUsedNow = false;
    // A premium pass: its region's ticket sprite.
    std::string PremiumPassTicket;
    // Chests: the showing of their opening popups, deferred.
    std::shared_ptr<platform::task::Task<>> ChestPopups;
};

}  // namespace tobrins::meta::rewards
