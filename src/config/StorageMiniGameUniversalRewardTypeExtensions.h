#pragma once

#include "config/UniversalRewardType.h"

namespace tobrins::config {

struct StorageMiniGameUniversalRewardTypeExtensions {
    // The prize kinds the storage game counts as boosters: dynamite, single or in a bundle.
    static bool IsBooster(UniversalRewardType type) {
        return type == UniversalRewardType::Dynamite || type == UniversalRewardType::DynamiteBundle;
    }
};

}  // namespace tobrins::config
