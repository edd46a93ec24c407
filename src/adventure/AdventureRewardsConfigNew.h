#pragma once

#include "adventure/AdventureRewardsConfig.h"

namespace tobrins::adventure {

// The rewards of each adventure zone, of the new map. The same form as the old map's; only its file differs.
class AdventureRewardsConfigNew : public AdventureRewardsConfig {
public:
    using AdventureRewardsConfig::AdventureRewardsConfig;
};

}  // namespace tobrins::adventure
