#pragma once

#include "config/EventRewardType.h"
#include "config/UniversalRewardType.h"

namespace tobrins::config {

struct EventRewardTypeExtension {
    // The universal kind an event reward pays out as. A card reward is one specific card. A value
    // outside the enumeration gives -1, which is no kind at all.
    static UniversalRewardType ToUniversalReward(EventRewardType type);
};

}  // namespace tobrins::config
