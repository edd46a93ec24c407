/*
 * Passes the stored level to the config's own range check, widened to double for that call.
 */
#include "promotions/PromotionLevelRangeTrigger.h"

#include "promotions/PromotionParametersConfig.h"

namespace tobrins::promotions {

bool PromotionLevelRangeTrigger::IsTriggered(const PromotionParametersConfig& config) const {
    return config.LevelRange().InRange(static_cast<double>(level_));
}

}  // namespace tobrins::promotions
