#pragma once

#include "config/ContentConfig.h"
#include "config/RewardViewInfoService.h"

namespace tobrins::config {

struct ContentConfigExtensions {
    // What the reward views need to show the line. Rarity and scroll type are always passed on,
    // also at their zero values; the amount is the line's formula text, never a fixed value.
    static RewardViewInfoService::Input ToRewardViewInput(const ContentConfig& config);
};

}  // namespace tobrins::config
