#pragma once

#include <optional>
#include <vector>

#include "common/Int2.h"
#include "meta/StorageMiniGameRewardConfig.h"

namespace tobrins::minigames::storage {

// The outcome of opening one element; never changed once made.
struct OpenResult {
    common::Int2 Position;
    // The prize; empty when none could be drawn (a configuration without basic prizes).
    std::optional<meta::StorageMiniGameRewardConfig> RewardConfig;
    bool IsUltimate = false;
    // For a booster prize, every position it hits, in hit order; empty otherwise.
    std::vector<common::Int2> BoosterExplosions;
    // The hit positions that were still closed at this opening; they open next.
    std::vector<common::Int2> BoosterOpened;
};

}  // namespace tobrins::minigames::storage
