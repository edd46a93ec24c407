/*
 * Ignores the config and fits only a count of exactly 1; 0 or 2 fails.
 */
#include "promotions/PromotionFirstShaftAutomationsTrigger.h"

namespace tobrins::promotions {

bool PromotionFirstShaftAutomationsTrigger::IsTriggered(const PromotionParametersConfig& config) const {
    static_cast<void>(config);
    return countOfAutomations_ == 1;
}

}  // namespace tobrins::promotions
