#pragma once

#include <memory>

#include "adventure/AdventureBonusRewardsConfig.h"
#include "adventure/AdventurePremiumPassesConfig.h"
#include "adventure/AdventurePremiumPassesConfigNew.h"
#include "adventure/AdventureRewardsConfig.h"
#include "adventure/AdventureRewardsConfigNew.h"
#include "adventure/AdventureZoneConfigs.h"
#include "adventure/AdventureZoneConfigsNew.h"

namespace tobrins::config {
class GlobalConfigLoads;
}  // namespace tobrins::config

namespace tobrins::adventure {

// The adventure's configs, as one part of a set of the global configs: the old and the new map's
// variants, which stay empty until loaded, and the bonus rewards, empty in a new part.
struct AdventureGlobalConfigs {
    // Adds the loads of these configs, from the current version, to a reload of the global
    // configs. A new map's variant that cannot be loaded gives its defaults.
    void StageLoads(config::GlobalConfigLoads& loads);

    std::shared_ptr<adventure::AdventureRewardsConfig> AdventureRewardsConfigOld;
    std::shared_ptr<adventure::AdventureRewardsConfigNew> AdventureRewardsConfigNew;
    std::shared_ptr<adventure::AdventurePremiumPassesConfig> AdventurePremiumPassesConfigOld;
    std::shared_ptr<adventure::AdventurePremiumPassesConfigNew> AdventurePremiumPassesConfigNew;
    std::shared_ptr<adventure::AdventureZoneConfigs> AdventureZoneConfigsOld;
    std::shared_ptr<adventure::AdventureZoneConfigsNew> AdventureZoneConfigsNew;
    std::shared_ptr<adventure::AdventureBonusRewardsConfig> AdventureBonusRewardsConfig =
        std::make_shared<adventure::AdventureBonusRewardsConfig>();
};

}  // namespace tobrins::adventure
