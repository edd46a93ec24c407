#pragma once

#include "meta/rewards/RewardGetAnalyticsData.h"

namespace tobrins::ui::rewards {

// The record is the reward model's; the interface's grants report it under this name too.
using RewardGetAnalyticsData = meta::rewards::RewardGetAnalyticsData;

}  // namespace tobrins::ui::rewards
