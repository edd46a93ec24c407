/*
 * Hands each advertising config member to the reload together with the version it is read from.
 */
#include "ads/AdsGlobalConfigs.h"

#include "config/GlobalConfigLoads.h"
#include "platform/reflect/ValueType.h"

namespace tobrins::ads {

void AdsGlobalConfigs::StageLoads(config::GlobalConfigLoads& loads) {
    loads.LoadInto(loads.Current(), CampaignsConfig);
    loads.LoadInto(loads.Upgrade(), OfferwallConfig);
    loads.LoadInto(loads.Upgrade(), BannerConfig);
}

}  // namespace tobrins::ads
