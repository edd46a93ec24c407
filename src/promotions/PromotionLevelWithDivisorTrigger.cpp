/*
 * Joins a lower bound with a divisibility test: LevelToActivate 10 and LevelDivisor 5 match levels
 * 10 and 15, not 12.
 */
#include "promotions/PromotionLevelWithDivisorTrigger.h"

#include "promotions/PromotionParametersConfig.h"

namespace tobrins::promotions {

bool PromotionLevelWithDivisorTrigger::IsTriggered(const PromotionParametersConfig& config) const {
    // The fallback to 1 also keeps a divisor of 0 out of the modulo below.
    const std::int64_t divisor = config.LevelDivisor >= 2 ? config.LevelDivisor : 1;
    return level_ >= config.LevelToActivate && level_ % divisor == 0;
}

}  // namespace tobrins::promotions
