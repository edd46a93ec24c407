/*
 * Fits a config whose LevelToActivate equals the trigger's level exactly; level 6 does not start a
 * promotion set for 5.
 */
#include "promotions/PromotionFirstStartWorkOnLevelTrigger.h"

#include "promotions/PromotionParametersConfig.h"

namespace tobrins::promotions {

bool PromotionFirstStartWorkOnLevelTrigger::IsTriggered(const PromotionParametersConfig& config) const {
    return config.LevelToActivate == levelOfFirstWork_;
}

}  // namespace tobrins::promotions
