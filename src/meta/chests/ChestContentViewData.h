#pragma once

#include <string>
#include <vector>

#include "config/UniversalRewardType.h"

namespace tobrins::meta::chests {

// One row of a chest's content list: what the row's reward kind gives, as the texts the row shows.
struct ChestContentViewData {
    std::string TotalValue;
    std::string BaseValue;
    // Empty when the row has no magic-level bonus.
    std::string BonusValue;
    // The bonus as a fraction (0.1 for ten per cent); 0 when the row has none.
    float MagicLevelBonus = 0;
    config::UniversalRewardType RewardType = config::UniversalRewardType::None;
    // The sprite name of the row's icon.
    std::string IconName;

    friend bool operator==(const ChestContentViewData&, const ChestContentViewData&) = default;
};

// The rows of one list (the random contents or the guaranteed ones), in the order they are shown.
// Each list is built anew from a chest state whenever it is asked for.
using ChestContentRows = std::vector<ChestContentViewData>;

}  // namespace tobrins::meta::chests
