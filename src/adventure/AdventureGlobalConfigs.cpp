/*
 * Queues the adventure's seven config loads on one reload, with a single source taken first and
 * handed to each, so the old map's variants, the new map's and the bonus rewards come from the
 * same version.
 */
#include "adventure/AdventureGlobalConfigs.h"

#include "config/GlobalConfigLoads.h"
#include "platform/reflect/ValueType.h"

namespace tobrins::adventure {

void AdventureGlobalConfigs::StageLoads(config::GlobalConfigLoads& loads) {
    const config::IGlobalConfigSource& now = loads.Current();
    loads.LoadAsLoaded(now, AdventureRewardsConfigOld, false);
    loads.LoadAsLoaded(now, AdventureRewardsConfigNew, true);
    loads.LoadAsLoaded(now, AdventurePremiumPassesConfigOld, false);
    loads.LoadAsLoaded(now, AdventurePremiumPassesConfigNew, true);
    loads.LoadAsLoaded(now, AdventureZoneConfigsOld, false);
    loads.LoadAsLoaded(now, AdventureZoneConfigsNew, true);
    loads.LoadInto(now, AdventureBonusRewardsConfig);
}

}  // namespace tobrins::adventure
