/*
 * Queues one load, which puts the upgrade version's shop promotions into the ShopPromotionsConfig
 * member.
 */
#include "promotions/PromotionGlobalConfigs.h"

#include "config/GlobalConfigLoads.h"
#include "platform/reflect/ValueType.h"

namespace tobrins::promotions {

void PromotionGlobalConfigs::StageLoads(config::GlobalConfigLoads& loads) {
    loads.LoadInto(loads.Upgrade(), ShopPromotionsConfig);
}

}  // namespace tobrins::promotions
