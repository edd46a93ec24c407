/*
 * Tests for equality, so a level above LevelToActivate does not match, unlike with a lower bound.
 */
#include "promotions/PromotionLevelTrigger.h"

#include "promotions/PromotionParametersConfig.h"

namespace tobrins::promotions {

bool PromotionLevelTrigger::IsTriggered(const PromotionParametersConfig& config) const {
    return config.LevelToActivate == level_;
}

}  // namespace tobrins::promotions
