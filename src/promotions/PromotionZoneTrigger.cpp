/*
 * Lets a promotion match only when its config names both the zone and the level held by the
 * trigger.
 */
#include "promotions/PromotionZoneTrigger.h"

#include "promotions/PromotionParametersConfig.h"

namespace tobrins::promotions {

bool PromotionZoneTrigger::IsTriggered(const PromotionParametersConfig& config) const {
    return config.ZoneToActivate == zone_ && config.LevelToActivate == level_;
}

}  // namespace tobrins::promotions
