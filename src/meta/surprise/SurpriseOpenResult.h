#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/RareItemType.h"
#include "config/SurpriseRewardData.h"
#include "meta/chests/ChestOpenData.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::meta::surprise {

// What one paid reward shows: the popup builds its item (a resource, card or portrait item, or a
// chest's contents) from this.
struct SurpriseRewardView {
    config::SurpriseRewardData Reward;
    // The card the copies went to (random and specific cards).
    std::string CardId;
    // The scroll kinds paid, in order: one for a scroll reward, the split of a random one.
    std::vector<std::pair<::tobrins::common::RareItemType, platform::numeric::BigInteger>> Scrolls;
    // The chest opened, with its whole contents.
    std::optional<chests::ChestOpenData> Chest;
};

// What a tap on a box did: how many boxes it opened and one view per reward paid.
struct SurpriseOpenResult {
    std::int32_t RewardsGivenCount = 0;
    std::vector<SurpriseRewardView> RewardsViews;
};

}  // namespace tobrins::meta::surprise
