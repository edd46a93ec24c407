/*
 * Needs both the exact level and an equal no-ads state; a match on one of them is not enough.
 */
#include "promotions/PromotionLevelWithoutNoAdsTrigger.h"

#include "promotions/PromotionParametersConfig.h"

namespace tobrins::promotions {

bool PromotionLevelWithoutNoAdsTrigger::IsTriggered(const PromotionParametersConfig& config) const {
    return config.LevelToActivate == level_ && config.PermanentNoAdsState == permanentNoAdsState_;
}

}  // namespace tobrins::promotions
