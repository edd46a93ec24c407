#pragma once

#include <string>

#include "config/UniversalRewardType.h"

namespace tobrins::meta::rewards {

// The name of a reward kind as the logs write it ("Crystal"); the number for a value outside the kind.
std::string RewardKindName(config::UniversalRewardType type);

}  // namespace tobrins::meta::rewards
