/*
 * Registers each shared global config with the loader, naming the source it is read from and the
 * member that receives it. The members are handed over one by one, so a new config needs its own
 * line here.
 */
#include "config/CommonGlobalConfigs.h"

#include "config/GlobalConfigLoads.h"
#include "platform/reflect/ValueType.h"

namespace tobrins::config {

void CommonGlobalConfigs::StageLoads(GlobalConfigLoads& loads) {
    const IGlobalConfigSource& now = loads.Current();
    loads.LoadInto(now, Parameters);
    loads.LoadInto(now, EventRewardsSwapConfig);
    loads.LoadInto(now, EventCardDropChances);
    // Configs kept per group go through LoadPerGroup instead of LoadInto, as do the piggy bank
    // ones below.
    loads.LoadPerGroup(now, ConesConfigs);
    loads.LoadInto(now, MysteryBarrelFromCampaignOverrideConfigs);
    loads.LoadPerGroup(now, PiggyBankConfigs);
    loads.LoadInto(now, VudovoravConfig);
    loads.LoadInto(now, DailyTaskCollectionConfig);
    loads.LoadInto(now, IconsConfig);
    loads.LoadInto(now, EventJettonsConfig);
    // The four loads from here on read from the Upgrade source, not the current one.
    const IGlobalConfigSource& later = loads.Upgrade();
    loads.LoadInto(later, OldCoolnessConfig);
    loads.LoadInto(later, CoolnessConfig);
    loads.LoadInto(later, EventRatingScoresConfig);
    loads.LoadInto(later, DailyTasksConfig);
}

}  // namespace tobrins::config
